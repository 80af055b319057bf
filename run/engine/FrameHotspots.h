#pragma once

#include "automation/Object.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class AniGifFrame;
class GameInput;
struct GameState;
class GameVariables;
class AniGifPicture;
class VariablesCollection;
struct HotspotRecord;
namespace forms {
class ImageControl;
class PictureBox;
template <typename T>
class ControlArray;
} // namespace forms
namespace media {
class VideoPlayer;
}

// The hotspots of the frame on screen: their elements, built from the frame's
// hotspots file and removed before the next frame is built, and their
// visibility, recomputed from that file whenever something may have changed
// it. Hotspot i is element i of `Area` and, by kind, of `AniGifBox`/`AniGif`
// (animated picture) or `LoopingVideoContainer` (looping video); element 0 of
// each array is the template.
class FrameHotspots {
public:
    // What the hotspots ask of the subsystems built after them.
    class Links {
    public:
        // A one-time video started before the frame was built stays in
        // front of its hotspots.
        virtual void KeepOneTimeVideoInFront() = 0;
        // While a transition is under way, a looping video shown waits.
        virtual bool TransitionUnderWay() = 0;

    protected:
        ~Links() = default;
    };

    // The elements live inside `gameArea`; `window` takes the focus back
    // from an animated picture; `input` gives each element its handlers;
    // `variables` decide the hotspots' visibility.
    FrameHotspots(forms::PictureBox &gameArea, QWidget &window, GameState &state, GameVariables &variables,
                  GameInput &input, Links &links);
    ~FrameHotspots();

    void LoadAreas();
    void ResetFrameAreas();
    void ShowOrNotShowAreas();
    // Starts the looping videos whose hotspots are visible.
    void PlayVisibleLoopingVideos();
    int16_t AniGifNewWithIndex(int16_t NewIndex, const QString &FileName, int16_t x, int16_t y,
                               int16_t Speed);
    void AniGifUpdate(int16_t index, const QString &FileName, int16_t Speed);

    // The removed hotspots: Name = frame name, Value = hotspot index.
    VariablesCollection &Disappear();

    std::unique_ptr<forms::ControlArray<forms::ImageControl>> Area;
    std::unique_ptr<forms::ControlArray<AniGifFrame>> AniGifBox;
    std::unique_ptr<forms::ControlArray<AniGifPicture>> AniGif;
    std::unique_ptr<forms::ControlArray<forms::PictureBox>> LoopingVideoContainer;
    // The first hotspot of the frame on screen that came from a merged file
    // (1 when none did).
    int16_t FirstMergedHotspotIndex = 1;

private:
    void LoadAnimatedHotspot(int i, const HotspotRecord &record);
    void LoadPlainHotspot(int i, const HotspotRecord &record);
    void LoadLoopingVideo(int i, const HotspotRecord &record);
    // Appends each hotspot's visibility (removed, or its conditions failing,
    // hides it), read from the hotspots file at `path`.
    void ReadHotspotVisibilities(const QString &path, std::vector<bool> &visibilities);
    void ApplyHotspotVisibilities(const std::vector<bool> &visibilities);
    void ApplyHotspotVisibility(int i, bool visible);
    bool RemovedFromThisFrame(int i);
    media::VideoPlayer *LoopingVideo(int i) const;

    forms::PictureBox &gameArea_;
    QWidget &window_;
    GameState &state_;
    GameVariables &variables_;
    Links &links_;
    std::vector<QPointer<media::VideoPlayer>> LoopingVideos_;
    automation::Ref<VariablesCollection> disappear_;
};
