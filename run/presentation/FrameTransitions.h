#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Game;
namespace forms {
class PictureBox;
}

// Frame transitions: the new frame fades in over the old one (kinds 0 and
// 1) or a strip of both slides across the game area (2 left, 3 right, 4 up,
// 5 down). The first half grabs the old picture and puts a box in front of
// the game area before the new frame is built behind it; the second half
// redraws the new frame, animates, and puts everything back.
class FrameTransitions {
public:
    explicit FrameTransitions(Game &game);

    void InitTransitionNames();
    void TransitionStep1(int16_t iTransNumber);
    void TransitionStep2(int16_t iTransNumber, double dTransitionDuration);
    // Animates from the picture of `start` to that of `end` on `where` (blend)
    // or on the strip (slides) over `d` seconds.
    void RenderTransition(int kind, forms::PictureBox &where, forms::PictureBox &start,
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

    // Seconds on a monotonic clock; tests drive their own.
    std::function<double()> Clock;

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

    void TakeRiders(int16_t kind);
    void DrawRiders(forms::PictureBox &box, QPoint offset) const;
    void PutRidersBack();
    void PrepareBoxes();
    void ShowBoxFor(int16_t kind);
    void PutNewPictureIntoEnd();
    void RestartAnimatedHotspots();
    void ClearBoxes();
    void EndRendering();
    void RenderAlphaBlend(forms::PictureBox &where, forms::PictureBox &end, double d);
    void RenderSlide(int kind, forms::PictureBox &where, forms::PictureBox &start, forms::PictureBox &end,
                     double d);
    void RunPasses(double d, bool blend, const std::function<void(double)> &draw);

    Game &game_;
    // Between the halves: the boxes are in front of the game area.
    bool prepared_ = false;
    // The second half held the frame timer off and owes it its restart.
    bool holdsFrameTimer_ = false;
    bool frameTimerWasEnabled_ = false;
    std::vector<Rider> riders_;
};
