#pragma once

#include "EngineTestGame.h"

#include "automation/Variant.h"
#include "common/VariantCollection.h"
#include "game/Game.h"

#include <QString>

// A fixture game whose one variant variable "R" takes what a script line
// reads, so that a test sets members from a script and reads them back the
// way a game's script does.
class ScriptProbeTest : public EngineTest {
protected:
    // Declares "R" and resets the game; call before opening a frame.
    void declareProbe() {
        builder->writeVariables({}, {"R"});
        resetGame();
    }
    // Runs one line of script; it must not fail.
    void run(const QString &statement) {
        boxes->clear();
        EXPECT_FALSE(game().ExecuteVBScript(statement))
            << statement.toStdString() << ": " << errorSentences().join(" | ").toStdString();
    }
    automation::Variant result() { return game().VariablesVariant().Item(1).Value; }
    automation::Variant eval(const QString &expression) {
        run("R.Value = " + expression);
        return result();
    }
    // The error number a statement raises in a script, 0 for none.
    int errorOf(const QString &statement) {
        run("On Error Resume Next : " + statement + " : R.Value = Err.Number");
        return result().toInt32();
    }
};
