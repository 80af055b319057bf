#pragma once

#include "forms/ControlArray.h"

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace forms {
class Timer;
class PictureBox;
class ImageControl;
class TextBoxControl;
class ListBoxControl;
class CheckBoxControl;
class ShapeControl;
class LineControl;
class FileListControl;
class DirListControl;
class DriveListControl;
} // namespace forms

// The control arrays of the game window that only scripts fill: script
// timers, picture boxes, images, text boxes, list boxes, check boxes,
// shapes, lines and file, folder and drive lists. Each holds its hidden
// template as element 0 in the game area; scripts load further elements
// with LoadControl and show them. The new-game reset unloads what scripts
// loaded.
class ScriptControlArrays {
public:
    // The script timers belong to `window`, the other templates sit in the
    // game area; each tick of script timer n calls `onTimerObjectTick(n)`.
    ScriptControlArrays(QWidget &window, forms::PictureBox &gameArea,
                        std::function<void(int16_t)> onTimerObjectTick);
    ~ScriptControlArrays();

    void UnloadAll();

    std::unique_ptr<forms::ControlArray<forms::Timer>> TimerObject;
    std::unique_ptr<forms::ControlArray<forms::PictureBox>> PicBox;
    std::unique_ptr<forms::ControlArray<forms::ImageControl>> ImgBox;
    std::unique_ptr<forms::ControlArray<forms::TextBoxControl>> TextBox;
    std::unique_ptr<forms::ControlArray<forms::ListBoxControl>> ListBox;
    std::unique_ptr<forms::ControlArray<forms::CheckBoxControl>> CheckBox;
    std::unique_ptr<forms::ControlArray<forms::ShapeControl>> Shape;
    std::unique_ptr<forms::ControlArray<forms::LineControl>> LineObject;
    std::unique_ptr<forms::ControlArray<forms::FileListControl>> FileBox;
    std::unique_ptr<forms::ControlArray<forms::DirListControl>> DirBox;
    std::unique_ptr<forms::ControlArray<forms::DriveListControl>> DriveBox;
};
