#pragma once

#include "../savegames/SavedGamesTestGame.h"

#include <QString>

class TimedEvents;
namespace automation {
class Variant;
}

// A fixture game of two frames, "Start" and "Second", whose scripts count
// into the integer variables Ticks, Clicks and Other and leave texts in the
// variant variable Result. Start is on screen with one hotspot, whose action
// counts a click; the project's procedures define the script timer
// procedures TimerObject1 to TimerObject4 given to writeGame.
class TimersTest : public SavedGamesTest {
protected:
    void SetUp() override;

    // Writes the frames (with their on-load scripts) and the procedures,
    // resets the game and opens Start; no box is left recorded.
    void writeGame(const QString &secondFrameScript = {}, const QStringList &procedures = {});

    TimedEvents &events();
    int16_t value(const QString &name);
    automation::Variant result();
};
