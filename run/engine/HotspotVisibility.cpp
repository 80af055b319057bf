// Which hotspots of the frame on screen are shown: recomputed from the
// hotspots file every time, since nothing is cached between runs.
#include "engine/FrameHotspots.h"

#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/RecordFiles.h"
#include "common/VariablesCollection.h"
#include "core/AniGifElements.h"
#include "core/GameVariables.h"
#include "core/HotspotRecord.h"
#include "forms/ChildrenShownTogether.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "media/VideoPlayer.h"
#include "project/ProjectVariables.h"
#include "system/ValueFile.h"

#include <optional>
#include <vector>

namespace {

// Reads on through the record's separator. A file that ends before it
// raises what reading past the end raises, as the separator's own read would.
void SkipToEndOfRecord(sys::ValueFileReader &file) {
    while (file.readValue().toString() != kRecordSeparator) {
    }
}

} // namespace

void FrameHotspots::ShowOrNotShowAreas() {
    const QString path = HotspotsFileOf(state_.CurrentFrameName);
    if (path.isEmpty()) return;
    // Every hotspot's visibility is read first and then applied: the file
    // read fully while no control changes, those read before a failure are
    // applied before its box.
    std::vector<bool> visibilities;
    QString readFailure;
    try {
        ReadHotspotVisibilities(path, visibilities);
    } catch (const std::exception &error) {
        readFailure = ErrorDescription(error);
    }
    try {
        ApplyHotspotVisibilities(visibilities);
    } catch (const std::exception &error) {
        readFailure = ErrorDescription(error);
    }
    if (!readFailure.isNull() && !state_.EverythingStopped)
        ShowErrorBox(QStringLiteral(" Unable to set hotspots visibility. ") + readFailure);
}

void FrameHotspots::ReadHotspotVisibilities(const QString &path, std::vector<bool> &visibilities) {
    sys::ValueFileReader file(path);
    int i = 0;
    while (!file.atEnd()) {
        if (state_.EverythingStopped) return;
        ++i;
        SkipToHotspotRectangle(file);
        bool visible = !RemovedFromThisFrame(i);
        if (visible) {
            SkipToDisplayConditions(file);
            const bool conditionsOn = file.readValue().toDouble() != 0;
            if (conditionsOn) {
                // A variable that does not exist never hides the hotspot.
                auto holds = [this, &file](int16_t wanted) {
                    const int count = file.readValue().toInt32();
                    for (int n = 1; n <= count; ++n) {
                        const int16_t v = variables_.GetVariableValue(file.readValue().toString());
                        if (v != wanted && v != kNoSuchVariableValue) return false;
                    }
                    return true;
                };
                visible = holds(0) && holds(1);
            }
        }
        SkipToEndOfRecord(file);
        visibilities.push_back(visible);
    }
}

void FrameHotspots::ApplyHotspotVisibilities(const std::vector<bool> &visibilities) {
    // A refresh that shows no hidden hotspot (a script's after a change of
    // variables, mostly) leaves the game area as it is.
    bool showsAny = false;
    for (std::size_t n = 0; n < visibilities.size() && !showsAny; ++n) {
        const forms::ImageControl *area = Area->find(static_cast<int>(n) + 1);
        showsAny = visibilities[n] && area && area->isHidden();
    }
    std::optional<forms::ChildrenShownTogether> shownTogether;
    if (showsAny) shownTogether.emplace(gameArea_);
    for (std::size_t n = 0; n < visibilities.size(); ++n)
        ApplyHotspotVisibility(static_cast<int>(n) + 1, visibilities[n]);
}

bool FrameHotspots::RemovedFromThisFrame(int i) {
    VariablesCollection &removed = Disappear();
    for (int n = 1; n <= removed.Count(); ++n) {
        ClassVariable &entry = removed.Item(n);
        // The frame name compares exactly: a frame reached under another letter
        // case keeps its hotspots.
        if (entry.Name == state_.CurrentFrameName && entry.Value == i) return true;
    }
    return false;
}

void FrameHotspots::ApplyHotspotVisibility(int i, bool visible) {
    // A hotspot that failed to load has no element; its own box said so.
    forms::ImageControl *area = Area->find(i);
    if (!area) return;
    area->setVisible(visible);
    const int kind = area->WhatsThisHelpID;
    if (kind > 0) {
        if (QWidget *box = AniGifBox->find(kind)) box->setVisible(visible);
        return;
    }
    if (kind != -1) return;
    forms::PictureBox &container = LoopingVideoContainer->at(i);
    media::VideoPlayer *video = LoopingVideo(i);
    if (!container.isHidden() && !visible) {
        container.hide();
        if (video) video->stop();
    } else if (container.isHidden() && visible) {
        if (video) {
            video->setCurrentPosition(0);
            // While a transition is under way the video waits: the frame
            // opening starts every visible looping video once it is over.
            if (!links_.TransitionUnderWay()) video->play();
        }
        container.show();
    }
}
