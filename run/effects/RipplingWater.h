#pragma once

#include "effects/RipplingWaterFile.h"
#include "system/Clock.h"

#include <QImage>
#include <QString>

#include <cstdint>

class QWidget;
struct GameState;
namespace forms {
class PictureBox;
class Timer;
} // namespace forms

// The rippling-water effect of the frame on screen: a region of the
// background, described by the frame's .rwe file and limited by its .rwm
// mask, redrawn every 30 ms (the game window's TimerRipplingWater) as a
// wave-distorted copy of itself. Also the player's switch that turns such
// effects off, kept in the per-user settings.
class RipplingWater {
public:
    // Builds the water's picture inside the game area. The window's
    // TimerRipplingWater drives the ticks: whoever owns it calls
    // TimerRipplingWater_Timer on each.
    RipplingWater(QWidget &window, GameState &state, forms::PictureBox &gameArea,
                  forms::Timer &TimerRipplingWater);

    // Sets up the frame's effect and draws its first image when the frame
    // has both files; does not start the timer.
    void LoadWaveEffectIfAny(const QString &sFrameName);
    void TimerRipplingWater_Timer();
    // Restarts the effect's clock and the timer when an effect is set up
    // and effects are on.
    void StartIfSetUp();
    // Stops the timer, waits (messages pumped) until no tick is in progress
    // or 5 seconds have passed, and hides the water.
    void StopEffect();
    // Flips the effects switch, stores it, and stops or restarts the effect
    // of the frame on screen. Never reports a failure.
    void EnableOrDisableEffects();
    // The switch as the player's settings hold it, read at a new-game reset;
    // the water surface stops taking input.
    void ResetForNewGame();
    // The current wave image drawn into a frame capture, over everything.
    void DrawInto(forms::PictureBox &PicBox) const;

    // The check mark of the menu item that switches effects off.
    bool EffectsDisabled = false;
    bool RippleActive = false;
    int16_t RippleParam = 0;
    int16_t RippleSpeed = 0;
    bool RippleReverse = false;
    // No tick is drawing; a stop waits for it.
    bool RipplingWaterIdle = true;

    // The image the player sees, and the three hidden surfaces: the region
    // as it was, the region merged with the inverted mask, and the mask.
    forms::PictureBox *PicRipplingWater = nullptr;
    QImage PicOriginal;
    QImage PicMasked;
    QImage PicMask;

private:
    void SetUpEffect(const QString &sFrameName, const RipplingWaterFile &file);
    void PlaceSurfaces(const RipplingWaterFile &file);
    bool LoadMask(const QString &path, const RipplingWaterFile &file, QPoint maskOrigin);
    void CopyRegion(const RipplingWaterFile &file);
    void DrawImage();
    void DrawElementsAboveWater(QImage &image) const;

    QWidget &window_;
    GameState &state_;
    forms::PictureBox &gameArea_;
    forms::Timer &timer_;
    // The effect's start on the player's clock: the wave's time runs from it.
    sys::Clock::Duration clockStart_{};
    // The image of the current tick: the wave, masked, with the elements
    // above the water drawn in. Every tick draws it anew.
    QImage wave_;
};
