#include "presentation/FrameCapture.h"

#include "automation/Variant.h"
#include "common/LeadingNumber.h"
#include "core/AniGifElements.h"
#include "core/GameWindowState.h"
#include "core/LoadPicture.h"
#include "effects/RipplingWater.h"
#include "forms/Colors.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "project/ProjectInformation.h"
#include "system/PathResolver.h"

#include <QPixmap>

namespace {

constexpr int kColourBackground = 0;
constexpr int kPictureBackground = 1;

} // namespace

FrameCapture::FrameCapture(QWidget &window, forms::PictureBox &gameArea, GameWindowState &windowState,
                           forms::ControlArray<forms::ImageControl> &PickedObject,
                           forms::ControlArray<forms::LabelControl> &Text, HotspotElements hotspots,
                           RipplingWater &rippling, Links &links)
    : window_(window), gameArea_(gameArea), windowState_(windowState), items_(PickedObject), texts_(Text),
      hotspots_(hotspots), rippling_(rippling), links_(links) {}

void FrameCapture::CaptureActualFrame(forms::PictureBox &PicBox) {
    // The inventory is no part of the frame: with the bar, its handle is
    // hidden and the bar put out of view (it stays there until the player
    // calls it again); without it, the item icons lying on the game area are
    // taken out of the picture.
    const bool itemsOnTheArea = !ProjectInformation.InventoryEnabled;
    QWidget *handle = &links_.Inventory2();
    const bool handleShown = !handle->isHidden();
    if (itemsOnTheArea) {
        SetItemIconsVisible(false);
    } else {
        handle->hide();
        links_.Inventory_Hide();
    }
    const QSize size(ProjectInformation.ProjectWidth, ProjectInformation.ProjectHeight);
    const QRect area(gameArea_.mapTo(&window_, QPoint(0, 0)), size);
    // The window renders what lies over the game area too (message strip,
    // dialogue questions, components), as the player sees it.
    QImage grabbed = window_.grab(area).toImage();
    if (grabbed.size() != size)
        grabbed = grabbed.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // What the grab does not cover stays black.
    PicBox.Cls();
    PicBox.setBackColor(Qt::black);
    PicBox.PaintPicture(grabbed, 0, 0);
    if (itemsOnTheArea)
        SetItemIconsVisible(true);
    else
        handle->setVisible(handleShown);
}

void FrameCapture::SetItemIconsVisible(bool visible) {
    for (int i = 1; i <= windowState_.ObjectsCount; ++i)
        items_.at(i).setVisible(visible);
}

void FrameCapture::CaptureCurrentFrame(forms::PictureBox &PicBox) {
    PicBox.setScaleMode(forms::vbPixels);
    PicBox.Cls();
    // The template's caption is cleared first, so that it prints nothing.
    texts_.at(0).setCaption(QString());
    DrawBackground(PicBox);
    PrintTextLabels(PicBox);
    DrawHotspots(PicBox);
    // The current wave image over everything.
    rippling_.DrawInto(PicBox);
}

void FrameCapture::DrawBackground(forms::PictureBox &PicBox) {
    switch (windowState_.CurrentFrameBackgroundKind) {
        case kColourBackground: {
            if (!PicBox.Picture().isNull()) PicBox.setPicture(QImage());
            // A colour is a Long: a number beyond it overflows and fails.
            const QColor color = forms::colorFromNumber(
                automation::Variant::fromDouble(LeadingNumber(windowState_.CurrentFrameBackground))
                    .toInt32());
            if (PicBox.BackColor() != color) PicBox.setBackColor(color);
            break;
        }
        case kPictureBackground:
            if (windowState_.CurrentFrameTiled) {
                // The game area holds the tiles as they were painted.
                PicBox.setPicture(gameArea_.Image());
            } else {
                PicBox.setBackColor(Qt::black);
                PicBox.setPicture(gameArea_.Picture());
            }
            break;
        default: break;
    }
}

void FrameCapture::PrintTextLabels(forms::PictureBox &PicBox) {
    // Every label, hidden ones too, printed plainly from its top-left corner:
    // alignment, word wrap, background and border play no part.
    for (int i : texts_.indices()) {
        const forms::LabelControl &label = texts_.at(i);
        PicBox.setForeColor(label.ForeColor());
        PicBox.setFont(label.font());
        PicBox.CurrentX = label.x();
        PicBox.CurrentY = label.y();
        if (i != 0) PrintCaptionLines(PicBox, label.Caption(), label.x());
    }
}

void FrameCapture::PrintCaptionLines(forms::PictureBox &PicBox, const QString &caption, int left) {
    const QChar carriageReturn(13);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = caption.indexOf(carriageReturn, start);
        QString line = caption.mid(start, end < 0 ? -1 : end - start);
        if (line.startsWith(QLatin1Char(' '))) line.remove(0, 1);
        PicBox.Print(line);
        PicBox.CurrentX = left;
        // A line break at the very end (or one character before it) starts
        // no further line; otherwise the line feed after it is skipped.
        if (end < 0 || end >= caption.size() - 2) break;
        start = end + 2;
    }
}

void FrameCapture::DrawHotspots(forms::PictureBox &PicBox) {
    for (int i : hotspots_.Area.indices()) {
        if (i == 0) continue;
        const forms::ImageControl &area = hotspots_.Area.at(i);
        if (area.WhatsThisHelpID <= 0) {
            if (!area.Picture().isNull() && !area.isHidden())
                PicBox.PaintPicture(area.Picture(), area.x(), area.y(), area.width(), area.height());
            continue;
        }
        // An animated hotspot shows the first image of its file, whatever
        // image is on screen now.
        const int n = area.WhatsThisHelpID;
        const AniGifFrame *box = hotspots_.AniGifBox.find(n);
        const AniGifPicture *picture = hotspots_.AniGif.find(n);
        if (!box || !picture || box->isHidden()) continue;
        const QString file = picture->fileName();
        if (file.isEmpty() || !sys::fileExists(file)) continue;
        PicBox.PaintPicture(LoadPicture(file), box->x(), box->y());
    }
}
