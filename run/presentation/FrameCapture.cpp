#include "presentation/FrameCapture.h"

#include "automation/Variant.h"
#include "common/LeadingNumber.h"
#include "engine/AniGifElements.h"
#include "engine/Game.h"
#include "engine/LoadPicture.h"
#include "forms/Colors.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "project/FrameDescriptions.h"
#include "project/ProjectInformation.h"
#include "system/PathResolver.h"

#include <QPixmap>

namespace {

constexpr int kColourBackground = 0;
constexpr int kPictureBackground = 1;

} // namespace

FrameCapture::FrameCapture(Game &game) : game_(game) {}

void FrameCapture::CaptureActualFrame(forms::PictureBox &PicBox) {
    // Inventory: the bar and its items are taken out of the picture and put
    // back afterwards (they come with the inventory).
    const QSize size(ProjectInformation.ProjectWidth, ProjectInformation.ProjectHeight);
    const QRect area(game_.PictureBox->mapTo(&game_, QPoint(0, 0)), size);
    // The window renders what lies over the game area too (message strip,
    // dialogue questions, components), as the player sees it.
    QImage grabbed = game_.grab(area).toImage();
    if (grabbed.size() != size)
        grabbed = grabbed.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // What the grab does not cover stays black.
    PicBox.Cls();
    PicBox.setBackColor(Qt::black);
    PicBox.PaintPicture(grabbed, 0, 0);
}

void FrameCapture::CaptureCurrentFrame(forms::PictureBox &PicBox) {
    PicBox.setScaleMode(forms::vbPixels);
    PicBox.Cls();
    DrawBackground(PicBox);
    // Frame texts: each label printed from its top-left corner (they come
    // with the frame texts).
    DrawHotspots(PicBox);
    // Rippling water: the current wave image over everything (it comes with
    // the effect).
}

void FrameCapture::DrawBackground(forms::PictureBox &PicBox) {
    switch (CurrentFrameBackgroundKind) {
        case kColourBackground: {
            if (!PicBox.Picture().isNull()) PicBox.setPicture(QImage());
            // A colour is a Long: a number beyond it overflows and fails.
            const QColor color = forms::colorFromNumber(
                automation::Variant::fromDouble(LeadingNumber(CurrentFrameBackground)).toInt32());
            if (PicBox.BackColor() != color) PicBox.setBackColor(color);
            break;
        }
        case kPictureBackground:
            if (CurrentFrameTiled) {
                // The game area holds the tiles as they were painted.
                PicBox.setPicture(game_.PictureBox->Image());
            } else {
                PicBox.setBackColor(Qt::black);
                PicBox.setPicture(game_.PictureBox->Picture());
            }
            break;
        default: break;
    }
}

void FrameCapture::DrawHotspots(forms::PictureBox &PicBox) {
    for (int i : game_.Area().indices()) {
        if (i == 0) continue;
        const forms::ImageControl &area = game_.Area().at(i);
        if (area.WhatsThisHelpID <= 0) {
            if (!area.Picture().isNull() && !area.isHidden())
                PicBox.PaintPicture(area.Picture(), area.x(), area.y(), area.width(), area.height());
            continue;
        }
        // An animated hotspot shows the first image of its file, whatever
        // image is on screen now.
        const int n = area.WhatsThisHelpID;
        const AniGifFrame *box = game_.AniGifBox().find(n);
        const AniGifPicture *picture = game_.AniGif().find(n);
        if (!box || !picture || box->isHidden()) continue;
        const QString file = picture->fileName();
        if (file.isEmpty() || !sys::fileExists(file)) continue;
        PicBox.PaintPicture(LoadPicture(file), box->x(), box->y());
    }
}
