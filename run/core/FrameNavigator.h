#pragma once

#include <QString>

#include <cstdint>

// Moves the game to another frame, or out of the game. Hotspot actions,
// scripts, the frame timer, the menus and the load window are handed one;
// the frame opening does the work.
class FrameNavigator {
public:
    // The name is taken by value: callers pass the current frame's name
    // itself, which the opening resets.
    virtual void OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                           double dTransitionDuration) = 0;
    // The first half of a transition: the picture of the frame being left.
    virtual void TransitionStep1(int16_t iTransNumber) = 0;
    // Quits the game: the window unloads once the running code returned.
    virtual void StartUnloading() = 0;

    // The one road to a requested frame: with a transition, its first half
    // is taken before the opening draws the second.
    void OpenFrameWith(const QString &frame, bool withTransition, int16_t transitionNumber,
                       double transitionSeconds) {
        if (withTransition) {
            TransitionStep1(transitionNumber);
            OpenFrame(frame, true, transitionNumber, transitionSeconds);
        } else {
            OpenFrame(frame, false, 0, 0);
        }
    }

protected:
    ~FrameNavigator() = default;
};
