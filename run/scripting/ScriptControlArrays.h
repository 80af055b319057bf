#pragma once

#include "forms/ControlArray.h"

#include <memory>

class Game;
namespace forms {
class Timer;
class PictureBox;
class ImageControl;
} // namespace forms

// The control arrays of the game window that only scripts fill: script
// timers, picture boxes and images. Each holds its hidden template as
// element 0; scripts load further elements with LoadControl. The new-game
// reset unloads what scripts loaded.
class ScriptControlArrays {
public:
    explicit ScriptControlArrays(Game &game);
    ~ScriptControlArrays();

    void UnloadAll();

    std::unique_ptr<forms::ControlArray<forms::Timer>> TimerObject;
    std::unique_ptr<forms::ControlArray<forms::PictureBox>> PicBox;
    std::unique_ptr<forms::ControlArray<forms::ImageControl>> ImgBox;
};
