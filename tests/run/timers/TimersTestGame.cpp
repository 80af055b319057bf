/*
 * Writes the small game the timer tests play, restarts the engine on it and gives short reads of
 * its events and variables. Everything is written before resetGame and the opening of Start, and a
 * test may call writeGame again to replace the game SetUp made.
 */
#include "TimersTestGame.h"

#include "ActionFixtures.h"

#include "automation/Variant.h"
#include "common/ClassVariableVariant.h"
#include "common/VariantCollection.h"
#include "game/Game.h"
#include "game/GameParts.h"

void TimersTest::SetUp() {
    SavedGamesTest::SetUp();
    writeGame();
}

void TimersTest::writeGame(const QString &secondFrameScript, const QStringList &procedures) {
    builder->writeVariables({"Ticks", "Clicks", "Other"}, {"Result"});
    builder->writeProcedures(procedures, false, general.ProjectName);
    writeFrameWithScript("Start", {});
    writeFrameWithScript("Second", secondFrameScript);
    Hotspot door;
    // In twips, 15 to a pixel: the door covers pixels 100 to 149 both ways.
    door.left = 100 * 15, door.top = 100 * 15, door.width = 50 * 15, door.height = 50 * 15;
    writeHotspots("Start", {door});
    fixture::ActionRecordValues action;
    action.scriptOn = true;
    action.script = "Clicks.Value = Clicks.Value + 1 : Result.Value = Result.Value & GetHotspotNumber";
    fixture::writeHotspotActions(*builder, "Start", {action});
    resetGame();
    game().OpenFrame("Start", false, 0, 0);
    // Cleared last, so tests count only their own boxes.
    boxes->clear();
}

TimedEvents &TimersTest::events() {
    return GameParts::timedEvents(game());
}

int16_t TimersTest::value(const QString &name) {
    return game().GetVariableValue(name);
}

automation::Variant TimersTest::result() {
    return game().VariablesVariant().Item(1).Value;
}
