#pragma once

#include <QString>

class Game;
namespace forms {
class PictureBox;
}

// Pictures of the frame on screen put into a picture box: the game area as
// the window shows it, or the frame drawn anew from its parts. Transitions
// take the old picture with the first and the new one with the second;
// scripts call either. Neither traps a failure: it goes back to the caller.
class FrameCapture {
public:
    explicit FrameCapture(Game &game);

    // The game area as displayed, pixel for pixel, without the inventory.
    // It is rendered from the window's own widgets, so it works headless and
    // under any compositor, and nothing of other programs' windows gets in.
    void CaptureActualFrame(forms::PictureBox &PicBox);
    // The frame redrawn: background, text labels, hotspot pictures, the
    // first images of animated hotspots and the rippling water, in that
    // order, later parts over earlier ones.
    void CaptureCurrentFrame(forms::PictureBox &PicBox);

private:
    void SetItemIconsVisible(bool visible);
    void DrawBackground(forms::PictureBox &PicBox);
    void PrintTextLabels(forms::PictureBox &PicBox);
    static void PrintCaptionLines(forms::PictureBox &PicBox, const QString &caption, int left);
    void DrawHotspots(forms::PictureBox &PicBox);

    Game &game_;
};
