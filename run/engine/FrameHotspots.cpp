// The hotspot elements of the frame on screen: built from the hotspots file,
// removed before the next frame is built.
#include "engine/FrameHotspots.h"

#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/VariablesCollection.h"
#include "core/AniGifElements.h"
#include "core/HotspotGeometry.h"
#include "core/HotspotRecord.h"
#include "core/LoadPicture.h"
#include "core/PlayablePath.h"
#include "engine/GameInput.h"
#include "forms/ControlArray.h"
#include "forms/HandlerGuard.h"
#include "forms/ImageControl.h"
#include "forms/MousePointer.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"
#include "media/VideoPlayer.h"
#include "pointer/ControlPointer.h"
#include "pointer/DefaultPointer.h"
#include "pointer/PointerFiles.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"
#include "video/OneTimeVideo.h"

namespace {

// The runtime's CInt: halves to even, Overflow outside 16 bits.
int16_t ToInteger(double value) {
    // For example 2.5 becomes 2 and 3.5 becomes 4, while 40000 throws Overflow instead of wrapping
    // round to a negative number.
    return automation::Variant::fromDouble(value).toInt16();
}

// A custom pointer from Icons\, or none for "" and "default" (any case).
bool HasCustomCursor(const QString &cursor) {
    return !cursor.isEmpty() && cursor.toLower() != QLatin1String("default");
}

// Set as scripts and the panorama read it: the custom pointer with its icon.
void SetCustomCursor(QWidget *widget, const QString &cursor) {
    const FilePointer own = PointerOfIconsFile(cursor);
    SetControlPointer(widget, forms::vbCustom, own.icon, own.cursor);
}

// Runs one removal step of the frame's elements; a failing step is skipped.
template <typename F>
void Quietly(F &&step) {
    // Every failure is swallowed here, so a caller that wraps its steps one by one still runs the
    // later ones after an earlier one threw.
    try {
        step();
    } catch (...) {
    }
}

// A control-array factory that gives each new element the handlers of the
// game window's input.
template <typename T>
std::function<T *(const T &)> WiredElements(std::function<void(T &)> wire) {
    // The closure owns `wire`, because the control array calls the factory again for later
    // elements, long after the constructor that built it has returned.
    return [wire = std::move(wire)](const T &templateElement) {
        T *element = templateElement.cloneSettings();
        wire(*element);
        return element;
    };
}

} // namespace

// Builds the hidden template of each control array as a child of the game area; later elements
// copy their settings from it. `input` is not kept as a member, but the wiring closures refer to
// it, so it must live as long as elements can still be loaded. LoopingVideos_ starts with one
// empty slot for the template's index 0, which lets hotspot i use slot i.
FrameHotspots::FrameHotspots(forms::PictureBox &gameArea, QWidget &window, GameState &state,
                             GameVariables &variables, GameInput &input, Links &links)
    : gameArea_(gameArea), window_(window), state_(state), variables_(variables), links_(links),
      LoopingVideos_(1) {
    auto *areaTemplate = new forms::ImageControl(&gameArea);
    areaTemplate->setObjectName(QStringLiteral("Area"));
    areaTemplate->hide();
    Area = std::make_unique<forms::ControlArray<forms::ImageControl>>(
        areaTemplate,
        WiredElements<forms::ImageControl>([&input](forms::ImageControl &area) { input.WireArea(area); }));

    auto *boxTemplate = new AniGifFrame(&gameArea);
    boxTemplate->setObjectName(QStringLiteral("AniGifBox"));
    boxTemplate->hide();
    AniGifBox = std::make_unique<forms::ControlArray<AniGifFrame>>(
        boxTemplate, WiredElements<AniGifFrame>([&input](AniGifFrame &box) { input.WireAniGifBox(box); }));

    auto *gifTemplate = new AniGifPicture(&gameArea);
    gifTemplate->setObjectName(QStringLiteral("AniGif"));
    gifTemplate->hide();
    AniGif = std::make_unique<forms::ControlArray<AniGifPicture>>(
        gifTemplate, WiredElements<AniGifPicture>([&input](AniGifPicture &gif) { input.WireAniGif(gif); }));

    auto *videoBoxTemplate = new forms::PictureBox(&gameArea);
    videoBoxTemplate->setObjectName(QStringLiteral("LoopingVideoContainer"));
    videoBoxTemplate->setBorderStyle(0);
    videoBoxTemplate->hide();
    // No input handlers are wired to this array: the containers let mouse events through, and the
    // hotspot's image below handles them.
    LoopingVideoContainer = std::make_unique<forms::ControlArray<forms::PictureBox>>(videoBoxTemplate);
}

// Defined here because the header only forward-declares the control array and element types, and
// unique_ptr needs them complete to delete them.
FrameHotspots::~FrameHotspots() = default;

// The collection is made at the first call and the same one is returned from then on, so a caller
// never meets a null.
VariablesCollection &FrameHotspots::Disappear() {
    if (!disappear_) disappear_ = automation::makeRef<VariablesCollection>();
    return *disappear_;
}

// Gives null for an index outside the vector, for a hotspot without a video and for a player
// already destroyed, since QPointer clears itself. Callers must test the result.
media::VideoPlayer *FrameHotspots::LoopingVideo(int i) const {
    return i >= 0 && i < static_cast<int>(LoopingVideos_.size()) ? LoopingVideos_[i].data() : nullptr;
}

// Reads the records in file order and builds one hotspot from each, numbered from 1. FrameOpening
// removes the old frame's elements first, so the numbers are free again when this runs.
void FrameHotspots::LoadAreas() {
    const QString path = HotspotsFileOf(state_.CurrentFrameName);
    if (path.isEmpty()) return;
    sys::ValueFileReader file(path);
    FirstMergedHotspotIndex = 1;
    int i = 0;
    while (!file.atEnd()) {
        if (state_.EverythingStopped) return;
        // Counted before the record is read, so a failing record still uses up its number: if the
        // second one fails, the next is still hotspot 3.
        ++i;
        try {
            const HotspotRecord record = ReadHotspotRecord(file);
            // Only the first marked record after record 1 counts. With markers on records 4 and 5
            // the index becomes 4, and record 5 then finds it no longer 1. A marker on record 1
            // changes nothing, as 1 also means that none was merged.
            if (record.MergedMarker.toDouble() == 1 && i != 1 && FirstMergedHotspotIndex == 1)
                FirstMergedHotspotIndex = static_cast<int16_t>(i);
            if (record.PictureOn.toBool() && record.AnimatedPicture.toDouble() != 0)
                LoadAnimatedHotspot(i, record);
            else
                LoadPlainHotspot(i, record);
        } catch (const std::exception &error) {
            // Only this hotspot is lost; the loop reads on from where the file is.
            if (!state_.EverythingStopped)
                ShowErrorBox(QStringLiteral(" Unable to load hotspot #") + QString::number(i) +
                             QStringLiteral(". ") + ErrorDescription(error));
        }
        if (state_.EverythingStopped) return;
    }
    // A video started before the frame was built stays in front of it.
    links_.KeepOneTimeVideoInFront();
}

// An animated hotspot has three elements under the same index: a hidden area, a box and the
// picture inside the box. An exception here ends up in LoadAreas, which reports it and goes on
// with the next record.
void FrameHotspots::LoadAnimatedHotspot(int i, const HotspotRecord &record) {
    forms::ImageControl &area = Area->load(i);
    area.hide();
    area.setPicture(QImage());
    // The area is only a placeholder; the animated picture is the element
    // placed at the hotspot's corner.
    forms::placeTwips(&area, 0, 0, 15, 15);
    const QPoint corner =
        HotspotElementCorner(record.Left.toDouble(), record.Top.toDouble(), forms::TwipsPerPixel());
    // The corner is whole already; the conversion serves as a range check, so a corner beyond
    // 32767 twips throws Overflow and costs this hotspot alone.
    const int16_t x = ToInteger(corner.x());
    const int16_t y = ToInteger(corner.y());
    // A record without a speed passes 0, which AniGifUpdate replaces by 50.
    const int16_t speed = record.HasAnimationSpeed ? ToInteger(record.AnimationSpeed.toDouble()) : 0;
    const int16_t g = AniGifNewWithIndex(
        static_cast<int16_t>(i), ResolveMediaFile(ProjectFolders.AreasFolder + record.PictureFile.toString()),
        x, y, speed);
    // Ties the area to its animated box by index; 0 means no box was made. LoadLoopingVideo puts
    // -1 in the same field.
    area.WhatsThisHelpID = g;
    const QString cursor = record.Cursor.toString();
    if (HasCustomCursor(cursor))
        SetCustomCursor(&AniGifBox->at(g), cursor);
    else
        ApplyDefaultCursor(AniGifBox->find(g));
}

void FrameHotspots::LoadPlainHotspot(int i, const HotspotRecord &record) {
    if (state_.EverythingStopped) return;
    forms::ImageControl &area = Area->load(i);
    const HotspotRectangle r =
        HotspotElementRectangle(record.Left.toDouble(), record.Top.toDouble(), record.Width.toDouble(),
                                record.Height.toDouble(), forms::TwipsPerPixel());
    // The area must have its place and size before LoadLoopingVideo runs, which copies them to the
    // video's container.
    forms::placeTwips(&area, r.left, r.top, r.width, r.height);
    area.setStretch(record.Stretch.toDouble() == 1);
    // Without a picture the area stays empty but keeps its rectangle and its input handlers.
    area.setPicture(record.PictureOn.toBool()
                        ? LoadMediaPicture(ProjectFolders.AreasFolder + record.PictureFile.toString())
                        : QImage());
    // Looked at again after the picture load; a halt leaves the area loaded but without cursor or
    // video.
    if (state_.EverythingStopped) return;
    const QString cursor = record.Cursor.toString();
    if (HasCustomCursor(cursor))
        SetCustomCursor(&area, cursor);
    else
        ApplyDefaultCursor(&area);
    if (record.HasLoopingVideo && record.LoopingVideoOn.toBool()) LoadLoopingVideo(i, record);
    forms::bringToFront(&area);
}

void FrameHotspots::LoadLoopingVideo(int i, const HotspotRecord &record) {
    // Grows to fit the index: a first video on hotspot 5 makes six slots, with 0 to 4 empty.
    if (static_cast<int>(LoopingVideos_.size()) <= i) LoopingVideos_.resize(i + 1);
    forms::PictureBox &container = LoopingVideoContainer->load(i);
    container.setParent(&gameArea_);
    auto *video = new media::VideoPlayer(&container);
    video->setObjectName(QStringLiteral("LoopingVideoControl") + QString::number(i));
    LoopingVideos_[i] = video;
    const forms::ImageControl &area = Area->at(i);
    forms::moveTwips(&container, forms::leftTwips(&area), forms::topTwips(&area));
    // Turned off before the file is named, so that naming it does not start playback;
    // PlayVisibleLoopingVideos does that once visibility is settled.
    video->setAutoStart(false);
    video->setFileName(
        PlayablePath(ResolveMediaFile(ProjectFolders.FramesFolder + record.LoopingVideoFile.toString())));
    const int t = forms::TwipsPerPixel();
    // Size 0 means the video's own size, known only after the file name is set. It comes in
    // pixels: 320 pixels at 15 twips each make 4800 twips. Any other value fits the video to the
    // hotspot.
    if (record.VideoSize.toDouble() == 0) {
        forms::resizeTwips(&container, video->imageSourceWidth() * t, video->imageSourceHeight() * t);
    } else {
        forms::resizeTwips(&container, forms::widthTwips(&area), forms::heightTwips(&area));
    }
    // In pixels, and read back from the container, so it has to follow the resizing above.
    video->setGeometry(0, 0, container.width(), container.height());
    const double rate = record.VideoRate.toDouble();
    // A rate of 0 counts as normal speed.
    video->setRate(rate == 0 ? 1 : rate);
    video->setPlayCount(record.VideoPlayCount.toInt32());
    video->setEnableContextMenu(false);
    // The disabled container stands in front of the hotspot's image, as every
    // windowed control stands in front of the windowless ones; a press or a
    // drop on the video passes through it to the image under it, so the
    // hotspot takes it as any other.
    container.setEnabled(false);
    container.setAttribute(Qt::WA_TransparentForMouseEvents);
    forms::bringToFront(&container);
    Area->at(i).WhatsThisHelpID = -1;
}

// Each loop walks a copy of the indices from the highest down and stops at 0, which keeps the
// templates for the next frame. This relies on the indices being listed in ascending order.
void FrameHotspots::ResetFrameAreas() {
    const std::vector<int> areas = Area->indices();
    for (auto n = areas.rbegin(); n != areas.rend() && *n != 0; ++n)
        Quietly([&] { Area->unload(*n); });
    const std::vector<int> containers = LoopingVideoContainer->indices();
    for (auto n = containers.rbegin(); n != containers.rend() && *n != 0; ++n) {
        Quietly([&] {
            if (media::VideoPlayer *video = LoopingVideo(*n)) video->stop();
        });
        Quietly([&] {
            // The player is stopped first and deleted later, from the event loop, so it is not
            // destroyed in the middle of one of its own calls.
            if (media::VideoPlayer *video = LoopingVideo(*n)) video->deleteLater();
        });
        Quietly([&] { LoopingVideoContainer->unload(*n); });
    }
    // Pictures go before boxes because each picture is a child of its box: a box destroyed first
    // would take along a picture that AniGif still lists.
    const std::vector<int> gifs = AniGif->indices();
    for (auto n = gifs.rbegin(); n != gifs.rend() && *n != 0; ++n) {
        Quietly([&] { AniGifBox->at(*n).hide(); });
        Quietly([&] { AniGif->unload(*n); });
    }
    const std::vector<int> boxes = AniGifBox->indices();
    for (auto n = boxes.rbegin(); n != boxes.rend() && *n != 0; ++n)
        Quietly([&] { AniGifBox->unload(*n); });
}

// Returns the index, or 0 when nothing was created because the name is empty or the index is not
// positive. A file that is missing or fails to load still yields the index, since AniGifUpdate
// does not pass that failure on.
int16_t FrameHotspots::AniGifNewWithIndex(int16_t NewIndex, const QString &FileName, int16_t x, int16_t y,
                                          int16_t Speed) {
    if (FileName.isEmpty() || NewIndex <= 0) return 0;
    AniGifFrame &box = AniGifBox->load(NewIndex);
    AniGifPicture &gif = AniGif->load(NewIndex);
    // Moved from the game area into its box, so that placing the box places the picture too.
    gif.setParent(&box);
    forms::moveTwips(&box, x, y);
    forms::bringToFront(&box);
    AniGifUpdate(NewIndex, FileName, Speed);
    return NewIndex;
}

// An empty name removes the picture and its box, a missing file leaves both as they are without a
// message, and any other name loads and starts the file. Exceptions are shown here and do not
// reach the caller.
void FrameHotspots::AniGifUpdate(int16_t index, const QString &FileName, int16_t Speed) {
    if (state_.EverythingStopped) return;
    try {
        if (!FileName.isEmpty()) {
            if (!sys::fileExists(FileName)) return;
            AniGifPicture &gif = AniGif->at(index);
            gif.setFileName(PlayablePath(FileName));
            gif.move(0, 0);
            // Speeds below 1 become 50; 1 and above are used as given.
            gif.setSpeed(Speed >= 1 ? Speed : 50);
            gif.start();
            gif.show();
            // The box takes the picture's size, which is known only after the file has been
            // loaded.
            AniGifBox->at(index).resize(gif.size());
            if (window_.isVisible()) window_.setFocus();
        } else {
            AniGif->unload(index);
            AniGifBox->unload(index);
        }
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Unable to load '") + ShownFileName(FileName) + QStringLiteral("'. ") +
                     ErrorDescription(error));
    }
}

void FrameHotspots::PlayVisibleLoopingVideos() {
    for (int index : LoopingVideoContainer->indices()) {
        // Skips the template and the containers hidden themselves. isHidden ignores hidden
        // parents, so a hidden game area does not keep a video from starting.
        if (index == 0 || LoopingVideoContainer->at(index).isHidden()) continue;
        if (media::VideoPlayer *video = LoopingVideo(index)) PlayVideoObject(*video);
    }
}
