#pragma once

#include <cstdint>

class Game;
struct ActionRecord;

// Runs the action the authoring tool recorded for a hotspot (a click) or for
// an inventory item on a hotspot (a drop): variable changes, removal and
// sound stops while the record is read, then the script, the item, music and
// sounds, the video, the message and last the frame change.
class ActionInterpreter {
public:
    // What an action led to.
    enum Result : int16_t { kDone = 0, kQuit = 1, kNewFrame = 2 };

    explicit ActionInterpreter(Game &game) : game_(game) {}
    ActionInterpreter(const ActionInterpreter &) = delete;
    ActionInterpreter &operator=(const ActionInterpreter &) = delete;

    // The entry every caller uses: the action, then the end of a one-time
    // video, and the game's end when the action quits.
    void MakeActionAndConsequences(int16_t AreaIndex, int16_t ObjectIndex, bool bDoNotQuitDialogue);
    // The interpreter proper. `ObjectIndex` is the dropped inventory item, 0
    // for a click. A failure shows its error box; the result keeps what was
    // reached.
    int16_t MakeAction(int16_t AreaIndex, int16_t ObjectIndex, bool bDoNotQuitDialogue);

private:
    class Run;
    Game &game_;
};
