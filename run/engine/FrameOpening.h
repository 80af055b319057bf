#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace forms {
class PictureBox;
class Timer;
} // namespace forms
class Dialogues;
class FrameHotspots;
class FrameNavigator;
class FrameTexts;
class FrameTimer;
class FrameTransitions;
class GamePlugins;
struct GameState;
class GameVariables;
class Inventory;
class OneTimeVideo;
class RipplingWater;
struct ScriptRequests;
class ScriptRunner;
class SoundChannelPlayers;
class TimedEvents;
struct FrameFileValues;

// What the script engines receive of the game's controls. The first frame
// after a new-game reset decides, and a script may choose for the next game.
enum class ControlReferences : int16_t {
    Undecided,
    // Each control through its own named object only.
    EachControlByItsObject,
    // Also the whole game window, so that every control answers to its bare name.
    EveryControlByBareName,
};

// Opening a frame, the one way a frame is put on screen: it makes the frame
// the current one, reads its frame file, sets its sounds, background and
// hotspots going and turns its frame timer on. Each part is the business of
// the subsystem it belongs to; the opening decides their order.
class FrameOpening {
public:
    // What a frame is built from: the window's game area and audio fade
    // timer, and each subsystem that takes part in an opening.
    struct Subsystems {
        GameState &state;
        forms::PictureBox &gameArea;
        forms::Timer &audioFadeTimer;
        GameVariables &variables;
        SoundChannelPlayers &sound;
        FrameTexts &texts;
        FrameHotspots &hotspots;
        FrameTimer &frameTimer;
        FrameTransitions &transitions;
        TimedEvents &timedEvents;
        Dialogues &dialogues;
        Inventory &inventory;
        GamePlugins &plugins;
        RipplingWater &rippling;
        OneTimeVideo &oneTimeVideo;
        ScriptRequests &requests;
        ScriptRunner &scripts;
        FrameNavigator &navigator;
        // Lets both script engines run without a time-out; they are made when
        // the window loads, after the opening is built.
        std::function<void()> disableScriptTimeOut;
    };

    explicit FrameOpening(Subsystems subsystems);

    // The name is taken by value: callers pass CurrentFrameName itself, which
    // the opening resets.
    void OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                   double dTransitionDuration);

    // Whether the script engines also receive the whole game window.
    ControlReferences ControlReferencesMode = ControlReferences::Undecided;
    // How many openings began, so that code waiting inside a script can tell
    // whether a frame was opened meanwhile.
    unsigned OpenedCount = 0;

private:
    struct Transition {
        bool bWithTransition;
        int16_t iTransNumber;
        double dTransitionDuration;
    };
    // Every step that could take long or show something first looks whether
    // the player quit or the game was halted meanwhile.
    void StopCheck() const;
    void OpenOrStop(const QString &CurrentFrame, const Transition &transition);
    // `previousAreasRemoved` becomes True once the hotspot elements of the
    // frame that was on screen are gone.
    void BuildFrame(const QString &CurrentFrame, const Transition &transition, bool &previousAreasRemoved);
    void MakeCurrent(const QString &CurrentFrame);
    void DecideControlReferencesMode();
    FrameFileValues ReadCurrentFrameFile();
    void SetFrameSounds(const FrameFileValues &frame);
    void SetUpRipplingWater();
    void PlayOldFormatSounds();
    void RemoveFrameElements();
    void PaintBackground();
    void PaintTiledBackground();
    void RunOnLoadScript(const FrameFileValues &frame);

    Subsystems subsystems_;
};
