/*
 * Checks what ResetAll makes of the project's settings and of state left by an earlier game: the
 * script time-out, variables, removals, history, timer and window size. The tests write project
 * files or disturb the game first, call ResetAll, then read the result from the game object.
 */
#include "EngineTestGame.h"

#include "common/GlobalFlags.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "engine/FramesHistory.h"
#include "engine/Game.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "vbscript/ScriptControl.h"

namespace {

using ResetAllTest = EngineTest;

// The text is read up to its first character that is no number, rounded with halves going to the
// even neighbour, and multiplied by 1000: 2.5 gives 2000, 3.5 gives 4000, 12abc gives 12000. Empty
// and 0 end at 15000. 9999999 would need 9,999,999,000, beyond a Long's 2,147,483,647, so it
// overflows.
TEST_F(ResetAllTest, ScriptTimeOutOfTheProjectIsTakenInWholeSeconds) {
    struct Case {
        QString value;
        int timeout;
        bool box;
    } cases[] = {
        {"", 15000, false},   {"0", 15000, false},        {"2.5", 2000, false},    {"3.5", 4000, false},
        {"33", 33000, false}, {"40000", 40000000, false}, {"12abc", 12000, false}, {"9999999", 15000, true},
    };
    for (const Case &c : cases) {
        builder->writeMore({{"ScriptTimeOut", c.value}});
        // Puts back the default, or the value of the case before could pass for this one's.
        game().ScriptControl->setTimeout(15000);
        boxes->clear();
        game().ResetAll(true);
        EXPECT_EQ(game().ScriptControl->Timeout(), c.timeout) << c.value.toStdString();
        EXPECT_EQ(game().ScriptControl2->Timeout(), 15000);
        EXPECT_EQ(errorSentences(),
                  c.box ? QStringList{" Unable to initialize the program. Overflow"} : QStringList{});
    }
}

TEST_F(ResetAllTest, ANewGameStartsFromAFreshState) {
    builder->writeVariables({"Door", "Key"}, {"Gem"});
    resetGame();
    game().ChangeVariableValue("Door", 1, true);
    game().Disappear().Add("Hall", 2, "");
    game().FramesHistoryAdd("Hall");
    game().ObjectsCount = 3;
    game().Timer1()->setEnabled(true);
    EverythingStopped = true;

    game().ResetAll(false);

    // The declared variables are still there after the reset; only their values start again.
    EXPECT_EQ(game().Variables().Count(), 2);
    EXPECT_EQ(game().GetVariableValue("Door"), 0);
    EXPECT_EQ(game().VariablesVariant().Count(), 1);
    EXPECT_EQ(game().Disappear().Count(), 0);
    EXPECT_EQ(game().FramesHistory().ListCount(), 0);
    EXPECT_EQ(game().ObjectsCount, 0);
    EXPECT_FALSE(game().Timer1()->Enabled());
    EXPECT_FALSE(EverythingStopped);
    EXPECT_TRUE(game().StopMovie);
    // At 15 twips to a pixel this is 9600 × 7200.
    EXPECT_EQ(forms::widthTwips(game().BackImage), 640 * 15);
    EXPECT_EQ(forms::heightTwips(game().BackImage), 480 * 15);
}

TEST_F(ResetAllTest, AWindowedGameGetsAClientAreaOfItsOwnSize) {
    game().ResetAll(false);
    // The menu bar shows in a window, above the client area.
    const int top = game().MenuBarHeight();
    // With a height of 0 the sums below would hold even if the menu bar were left out of them.
    EXPECT_GT(top, 0);
    EXPECT_EQ(game().size(), QSize(640, 480 + top));
    EXPECT_EQ(game().PictureBox->geometry(), QRect(0, top, 640, 480));
    EXPECT_EQ(game().windowTitle(), " The Fixture Game");
}

} // namespace
