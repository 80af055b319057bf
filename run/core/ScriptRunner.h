#pragma once

#include <QString>

// Runs game scripts on the game window's engine. The subsystems whose
// hotspots, items, menus, timers and dialogues carry scripts are handed one;
// the script host does the work.
class ScriptRunner {
public:
    // Runs the text; false when it did not run to its end.
    virtual bool ExecuteVBScript(const QString &sText, bool bResetLastClickPosition = false) = 0;
    // Runs the text, then carries out what it asked for (a frame, quitting,
    // the load or save window).
    virtual bool ExecuteVBScriptAndConsequences(const QString &sText,
                                                bool bResetLastClickPosition = false) = 0;
    // Carries out what the last script asked for.
    virtual void ExecuteConsequences() = 0;

protected:
    ~ScriptRunner() = default;
};
