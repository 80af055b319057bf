#pragma once

#include <vector>

class AniGifFrame;
class QWidget;
namespace forms {
class ImageControl;
template <typename T>
class ControlArray;
} // namespace forms

// The project's default mouse pointer (`DefaultCursorName`, a file in
// Icons\; "" or "default" in any letter case is the system pointer) on the
// controls of the game window and on the screen.

// Gives one control the default pointer. Never reports: a missing file was
// warned about by the media-file lookup, and a control whose pointer cannot
// be loaded keeps the one it had.
void ApplyDefaultCursor(QWidget *object);
// The same for the screen: its pointer picture becomes the default pointer,
// shown while a video plays.
void ApplyDefaultCursorToScreen();

// Every carrier of the game window (in the order given), then the screen,
// takes the default pointer; the screen then stops overriding the controls.
// A carrier not there (null) is passed over.
void ResetDefaultPointer(const std::vector<QWidget *> &carriers);
// Every hotspot element, templates included, takes the default pointer.
void ApplyDefaultCursorToHotspots(forms::ControlArray<forms::ImageControl> &Area,
                                  forms::ControlArray<AniGifFrame> &AniGifBox);

// The screen-wide pointer while a video plays: the arrow for the system
// pointer, else the project's pointer; and back to the controls' own.
void SetScreenPointerArrow();
void SetScreenPointerDefault();
// The game window itself shows the system pointer; its controls carry the
// project's.
void SetWindowPointerDefault(QWidget &window);
