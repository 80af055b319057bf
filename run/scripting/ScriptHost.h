#pragma once

#include "automation/Object.h"

#include <QSet>
#include <QString>

#include <vector>

class FrameNavigator;
class FramesHistoryList;
class GameMenus;
class GamePlugins;
class SavedGames;
class TimedEvents;
struct GameWindowState;
struct ScriptRequests;
namespace vbscript {
class ScriptControl;
}

// One object handed to a script engine: its name, the object, and whether its
// members are also usable as bare global names.
struct ScriptNamedObject {
    QString name;
    automation::ObjectRef object;
    bool membersGlobal = false;
};

// Runs the game's scripts. Each run resets the script engine, hands it the
// scripting object, the wrapped script text with the plug-in and project
// procedures, and the game window's named objects, runs the wrapper and shows
// a failure in the script error box, whose Cancel halts the game. After the
// run the code that started the script carries out the requests the script
// left on the scripting object, in one fixed order.
class ScriptHost {
public:
    // What the host asks of the frame engine and the game window above it.
    class Links {
    public:
        // The click position scripts read starts again from the corner.
        virtual void ResetLastClickPosition() = 0;
        // Shows the hotspots scripts made visible, hides those they removed.
        virtual void ShowOrNotShowAreas() = 0;
        // The named objects every engine load adds after the code.
        virtual std::vector<ScriptNamedObject> NamedObjects() = 0;

    protected:
        ~Links() = default;
    };

    // The engine is the window's first script engine, made when the window
    // loads: the host reads it at each run. `action` is the scripting object
    // known as "Action"; `requests` are its request variables.
    ScriptHost(Links &links, GameWindowState &window, const automation::Ref<vbscript::ScriptControl> &engine,
               automation::Object &action, ScriptRequests &requests, FrameNavigator &navigator,
               FramesHistoryList &history, GameMenus &menus, GamePlugins &plugins, SavedGames &savedGames,
               TimedEvents &timedEvents);

    // True when the run failed and its box was shown. Blank texts and a
    // halted game run nothing and succeed.
    bool ExecuteVBScript(const QString &sText, bool bResetLastClickPosition);
    // Prepares either engine for sStartupCode; reports its own failures.
    void AddCodeToScriptControl(vbscript::ScriptControl &engine, const QString &sStartupCode);
    // The plug-ins' game-start code and the project's game-start script; no
    // request of theirs is carried out.
    void ExecuteOnLoadVBScript();
    // Runs a script and, when it succeeded, carries out its requests.
    bool ExecuteVBScriptAndConsequences(const QString &sText, bool bResetLastClickPosition);
    // Carries out the requests as they stand on the scripting object.
    void ExecuteConsequences();
    // The part of them that the script timers carry out too: hotspot
    // visibility, quitting, and the frame change or else the timed events.
    // False when the game quits.
    bool ExecuteFrameConsequences();

    // A new game forgets which named objects the engine refused.
    void ForgetRefusedNames() { refusedNames_.clear(); }

private:
    // What the engine preparation came to.
    enum class Preparation { Ready, EngineBusy, Failed };
    Preparation Prepare(vbscript::ScriptControl &engine, const QString &sStartupCode);
    void AddNamedObjects(vbscript::ScriptControl &engine);
    // Shows a script error box; Cancel halts the game.
    void ReportScriptError(const QStringList &parts);

    Links &links_;
    GameWindowState &window_;
    const automation::Ref<vbscript::ScriptControl> &engine_;
    automation::Object &action_;
    ScriptRequests &requests_;
    FrameNavigator &navigator_;
    FramesHistoryList &history_;
    GameMenus &menus_;
    GamePlugins &plugins_;
    SavedGames &savedGames_;
    TimedEvents &timedEvents_;
    // Lower-case names of named objects the engine refused in this game: each
    // costs one box, once, and is left out of later loads.
    QSet<QString> refusedNames_;
};
