// The idiom the variables view teaches authors, "VARIABLE_NAME = NEW_VALUE":
// a bare assignment to a variable's name sets the variable, in the game-start
// script, in a frame's script and in a script run later, for integer and
// variant variables alike, and the variables view shows what was set.
#include "WelcomeStartedGame.h"

#include "common/VariantCollection.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "game/GameWindowHandover.h"
#include "menus/GameMenus.h"
#include "project/ProjectFolders.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"

namespace {

class VariableAssignmentTest : public WelcomeStartedGameTest {
protected:
    // A game with the integer variable Visits and the variant KeeperNote,
    // whose start script and first frame's script ("|" for a quote) are given.
    void startGame(const QString &startScript, const QString &frameScript) {
        fixture::GeneralFile project;
        project.StartFrameName = "Start";
        project.OfferResolutionChange = 0;
        project.InventoryEnabled = false;
        project.UseGameStartScript = true;
        project.GameStartScript = startScript;
        builder->writeGeneral(project);
        builder->writeVariables({"Visits"}, {"KeeperNote"});
        writeFrameWithScript("Start", frameScript);
        startFromWelcome();
    }
    QString keeperNote() { return game().VariablesVariant().Item(1).Value.toString(); }
};

TEST_F(VariableAssignmentTest, TheGameStartScriptSetsVariablesByTheirBareNames) {
    startGame("Visits = 1\r\nKeeperNote = \"x\"", "");
    EXPECT_EQ(game().GetVariableValue("Visits"), 1);
    EXPECT_EQ(keeperNote(), "x");
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(VariableAssignmentTest, AFrameScriptReadsAndSetsVariablesByTheirBareNames) {
    startGame("Visits = 1", "Visits = Visits + 1\r\nKeeperNote = |seen | & Visits");
    EXPECT_EQ(game().GetVariableValue("Visits"), 2);
    EXPECT_EQ(keeperNote(), "seen 2");

    // A later run, inside a procedure of its own, and a variable holding the
    // variable's object: the copy is replaced, the game's variable is not.
    EXPECT_FALSE(
        game().ExecuteVBScriptAndConsequences("Set copy = Visits\r\ncopy = 40\r\nVisits = copy + 1"));
    EXPECT_EQ(game().GetVariableValue("Visits"), 41);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(VariableAssignmentTest, TheVariablesViewShowsWhatABareAssignmentSet) {
    startGame("Visits = 7\r\nKeeperNote = \"at the gate\"", "");
    boxes->clear();
    GameParts::menus(game()).mnuViewVariables_Click();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().prompt.contains("Visits = 7")) << boxes->last().prompt.toStdString();
    EXPECT_TRUE(boxes->last().prompt.contains("KeeperNote = at the gate"))
        << boxes->last().prompt.toStdString();
}

TEST_F(VariableAssignmentTest, AnIntegerVariableRefusesTextItCannotHold) {
    startGame("Visits = 3", "");
    boxes->queueButtons({forms::vbOK});
    EXPECT_TRUE(game().ExecuteVBScriptAndConsequences("Visits = \"many\""));
    EXPECT_EQ(game().GetVariableValue("Visits"), 3);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().prompt.contains("Type mismatch")) << boxes->last().prompt.toStdString();
}

} // namespace
