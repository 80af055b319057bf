#pragma once

#include "presentation/HotspotElements.h"

#include <QString>

class QWidget;
class RipplingWater;
struct GameWindowState;
namespace forms {
class LabelControl;
class PictureBox;
} // namespace forms

// Pictures of the frame on screen put into a picture box: the game area as
// the window shows it, or the frame drawn anew from its parts. Transitions
// take the old picture with the first and the new one with the second;
// scripts call either. Neither traps a failure: it goes back to the caller.
class FrameCapture {
public:
    // The inventory bar, which lies over the game area and is taken out of
    // the picture.
    class Links {
    public:
        // The handle the player pulls the bar down by.
        virtual QWidget &Inventory2() = 0;
        // Puts the bar out of view; it stays there until the player calls it.
        virtual void Inventory_Hide() = 0;

    protected:
        ~Links() = default;
    };

    // The frame's parts: the text labels `Text`, the hotspot elements, the
    // water; the inventory items `PickedObject` (ObjectsCount of them, on the
    // game area when the project has no inventory bar).
    FrameCapture(QWidget &window, forms::PictureBox &gameArea, GameWindowState &windowState,
                 forms::ControlArray<forms::ImageControl> &PickedObject,
                 forms::ControlArray<forms::LabelControl> &Text, HotspotElements hotspots,
                 RipplingWater &rippling, Links &links);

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

    QWidget &window_;
    forms::PictureBox &gameArea_;
    GameWindowState &windowState_;
    forms::ControlArray<forms::ImageControl> &items_;
    forms::ControlArray<forms::LabelControl> &texts_;
    HotspotElements hotspots_;
    RipplingWater &rippling_;
    Links &links_;
};
