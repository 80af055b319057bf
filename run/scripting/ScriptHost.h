#pragma once

#include <QSet>
#include <QString>

class Game;
namespace vbscript {
class ScriptControl;
}

// Runs the game's scripts. Each run resets the script engine, hands it the
// scripting object, the wrapped script text with the plug-in and project
// procedures, and the game window's named objects, runs the wrapper and shows
// a failure in the script error box, whose Cancel halts the game. After the
// run the code that started the script carries out the requests the script
// left on the scripting object, in one fixed order.
class ScriptHost {
public:
    explicit ScriptHost(Game &game);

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

    Game &game_;
    // Lower-case names of named objects the engine refused in this game: each
    // costs one box, once, and is left out of later loads.
    QSet<QString> refusedNames_;
};
