#pragma once

#include "presentation/HotspotElements.h"
#include "presentation/TransitionKind.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class FrameCapture;
struct GameState;
class GameComponents;
class MenuDisplay;
class MessageStrip;
class MultiColumnsList;
class SoundChannelPlayers;
namespace forms {
class PictureBox;
class Timer;
} // namespace forms

// What the transitions work on beside the game area: the window the blend
// box lies on, the frame timer held off during the animation, the fade
// timer that runs the sound fades when transitions are off, and the hotspot
// elements whose animations restart afterwards.
struct TransitionControls {
    QWidget &window;
    forms::PictureBox &gameArea;
    forms::Timer &Timer1;
    forms::Timer &TimerAudioFade;
    HotspotElements hotspots;
};

// Frame transitions: the new frame fades in over the old one or a strip of
// both slides across the game area (TransitionKind), timed by the player's
// one clock (sys::Clock). The first half grabs the old picture and puts a box in
// front of the game area before the new frame is built behind it; the second half redraws the new frame,
// animates, and puts everything back.
class FrameTransitions {
public:
    // The captures give the old and new pictures; the run-time components
    // (rows of ComponentsList) pause and may ride along; an open message is
    // hidden; the sound fades move with the animation; a press on the blend
    // box reaches the menus.
    FrameTransitions(const TransitionControls &controls, GameState &state, FrameCapture &capture,
                     GameComponents &components, MultiColumnsList &ComponentsList, MessageStrip &messageStrip,
                     SoundChannelPlayers &sounds, MenuDisplay &menus);

    void InitTransitionNames();
    void TransitionStep1(int16_t iTransNumber);
    void TransitionStep2(int16_t iTransNumber, double dTransitionDuration);
    // Animates from the picture of `start` to that of `end` on `where` (blend)
    // or on the strip (slides) over `d` seconds. A number above TransitionMax
    // (0 until the names are set) animates nothing.
    void RenderTransition(int16_t iTransNumber, forms::PictureBox &where, forms::PictureBox &start,
                          forms::PictureBox &end, double d);
    // Ends a prepared transition whose second half will not come (the frame
    // opening stopped early, or the second half failed): the boxes leave the
    // game area, the frame timer runs again if it ran, the fades finish.
    void AbortPreparedTransition();
    // From the first half of a transition to the end of its second half.
    bool TransitionUnderWay() const { return prepared_; }
    // Flips the transitions switch and stores it in the player's settings.
    void EnableOrDisableTransitions();
    // The switch as the player's settings hold it, read at a new-game reset.
    void ReadTransitionsSwitch();

    // The check mark of the menu item that switches transitions off.
    bool TransitionsDisabled = false;
    std::array<QString, 6> TransitionNames;
    int16_t TransitionMax = 0;
    bool AlphaBlendErrorShown = false;
    // The box a script named as the next transition's new picture; forgotten
    // when a frame opening begins, and guarded, so a box unloaded meanwhile
    // reads as none.
    QPointer<forms::PictureBox> TransitionDestination;

    // The alpha blend's box over the whole game area, and the two boxes
    // inside the game area that take the old and the new picture (and slide).
    forms::PictureBox *picWhere = nullptr;
    forms::PictureBox *picStart = nullptr;
    forms::PictureBox *picEnd = nullptr;

private:
    // A run-time component added to appear during transitions, as it looked
    // when the transition began and where it stands in the game area. It is
    // drawn on the pictures the player sees: over the blend, or on the new
    // picture's half of the strip.
    struct Rider {
        QPointer<QWidget> widget;
        QImage look;
        QPoint place;
        // Left the game area before the old picture was grabbed.
        bool hiddenForBlend = false;
    };

    void TakeRiders(TransitionKind kind);
    void DrawRiders(forms::PictureBox &box, QPoint offset) const;
    void PutRidersBack();
    void PrepareBoxes();
    void ShowBoxFor(TransitionKind kind);
    void PutNewPictureIntoEnd();
    void RestartAnimatedHotspots();
    void ClearBoxes();
    void EndRendering();
    void RenderAlphaBlend(forms::PictureBox &where, forms::PictureBox &end, double d);
    void RenderSlide(TransitionKind kind, forms::PictureBox &where, forms::PictureBox &start,
                     forms::PictureBox &end, double d);
    void RunPasses(double d, bool blend, const std::function<void(double)> &draw);

    TransitionControls controls_;
    GameState &state_;
    FrameCapture &capture_;
    GameComponents &components_;
    MultiColumnsList &componentsList_;
    MessageStrip &messageStrip_;
    SoundChannelPlayers &sounds_;
    MenuDisplay &menus_;
    // Between the halves: the boxes are in front of the game area.
    bool prepared_ = false;
    // The second half held the frame timer off and owes it its restart.
    bool holdsFrameTimer_ = false;
    bool frameTimerWasEnabled_ = false;
    std::vector<Rider> riders_;
};
