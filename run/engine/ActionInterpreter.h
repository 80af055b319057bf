#pragma once

#include <cstdint>

class Dialogues;
class FrameHotspots;
class FrameNavigator;
class FramesHistoryList;
class GamePlugins;
class GameVariables;
class Inventory;
class MenuDisplay;
class OneTimeVideo;
class SavedGames;
class ScriptRunner;
class SoundChannelPlayers;
class TimedEvents;
struct ActionRecord;
struct GameWindowState;
struct ScriptRequests;
namespace forms {
class ImageControl;
class Timer;
template <typename T>
class ControlArray;
} // namespace forms

// Runs the action the authoring tool recorded for a hotspot (a click) or for
// an inventory item on a hotspot (a drop): variable changes, removal and
// sound stops while the record is read, then the script, the item, music and
// sounds, the video, the message and last the frame change.
class ActionInterpreter {
public:
    // What an action led to.
    enum Result : int16_t { kDone = 0, kQuit = 1, kNewFrame = 2 };

    // What an action reaches: the game window's state and the requests its
    // script leaves, the window's services, and the subsystems that carry
    // out each step.
    struct Services {
        GameWindowState &window;
        ScriptRequests &requests;
        ScriptRunner &scripts;
        FrameNavigator &navigator;
        MenuDisplay &menus;
        GameVariables &variables;
        SoundChannelPlayers &sounds;
        // The window's fade timer, turned on when an action starts its
        // channels at once.
        forms::Timer &fadeTimer;
        FrameHotspots &hotspots;
        FramesHistoryList &history;
        // The inventory items: a dropped item's record is found by its tag.
        forms::ControlArray<forms::ImageControl> &items;
        Inventory &inventory;
        GamePlugins &plugins;
        OneTimeVideo &video;
        Dialogues &dialogues;
        TimedEvents &timedEvents;
        SavedGames &savedGames;
    };

    explicit ActionInterpreter(const Services &services) : services_(services) {}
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
    const Services services_;
};
