/*
 * Checks what ResetAll leaves behind: the script time-out taken from the project's settings, fresh
 * variables, lists and flags, and the size of a windowed game. Each test first writes settings or
 * disturbs the running game, then calls ResetAll and reads the result back through game(). The
 * settings have to be written before the call, since ResetAll is what picks them up.
 */
#include "EngineTestGame.h"

#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "core/FramesHistory.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"
#include "vbscript/ScriptControl.h"

namespace {

using ResetAllTest = EngineTest;

TEST_F(ResetAllTest, ScriptTimeOutOfTheProjectIsTakenInWholeSeconds) {
    // A value is read up to its first non-digit, rounded half to even and turned into
    // milliseconds: 2.5 gives 2000, 3.5 gives 4000. 9999999 seconds would be 9999999000 ms, more
    // than a Long holds, hence the overflow.
    struct Case {
        QString value;
        int timeout;
        QString refusal; // the description the box ends with; none without a box
    } cases[] = {
        {"", 15000, {}},
        {"0", 15000, {}},
        {"2.5", 2000, {}},
        {"3.5", 4000, {}},
        {"33", 33000, {}},
        {"40000", 40000000, {}},
        {"12abc", 12000, {}},
        {"9999999", 15000, "Overflow"},
        {"1e12", 15000, "Overflow"},
        {"-1", 15000, "Invalid property value"},
    };
    for (const Case &c : cases) {
        builder->writeMore({{"ScriptTimeOut", c.value}});
        // Set back for every row, so that a time-out kept after a refusal can't be the one an
        // earlier row left.
        game().ScriptControl->setTimeout(15000);
        boxes->clear();
        game().ResetAll(true);
        EXPECT_EQ(game().ScriptControl->Timeout(), c.timeout) << c.value.toStdString();
        EXPECT_EQ(game().ScriptControl2->Timeout(), 15000);
        // The box names the file and the key, and the reset is not reported
        // as failing.
        const QStringList expected{
            " The value \"ScriptTimeOut\" of section \"General\" is not a usable script "
            "time-out; scripts keep the time-out they had. File '" +
            builder->folder() + "Config/More': " + c.refusal};
        EXPECT_EQ(errorSentences(), c.refusal.isEmpty() ? QStringList{} : expected) << c.value.toStdString();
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
    game().EverythingStopped = true;

    game().ResetAll(false);

    // The variables are declared again from the project, not just cleared: both names are back and
    // "Door" has lost its 1.
    EXPECT_EQ(game().Variables().Count(), 2);
    EXPECT_EQ(game().GetVariableValue("Door"), 0);
    EXPECT_EQ(game().VariablesVariant().Count(), 1);
    EXPECT_EQ(game().Disappear().Count(), 0);
    EXPECT_EQ(game().FramesHistory().ListCount(), 0);
    EXPECT_EQ(game().ObjectsCount, 0);
    EXPECT_FALSE(game().Timer1()->Enabled());
    EXPECT_FALSE(game().EverythingStopped);
    EXPECT_TRUE(game().StopMovie);
    // 15 twips a pixel.
    EXPECT_EQ(forms::widthTwips(game().BackImage), 640 * 15);
    EXPECT_EQ(forms::heightTwips(game().BackImage), 480 * 15);
}

TEST_F(ResetAllTest, AWindowedGameGetsAClientAreaOfItsOwnSize) {
    game().ResetAll(false);
    // The menu bar shows in a window, above the client area.
    const int top = GameParts::menus(game()).MenuBarHeight();
    // With a bar of no height the checks below would pass without showing that it takes up room.
    EXPECT_GT(top, 0);
    EXPECT_EQ(game().size(), QSize(640, 480 + top));
    EXPECT_EQ(game().PictureBox->geometry(), QRect(0, top, 640, 480));
    EXPECT_EQ(game().windowTitle(), " The Fixture Game");
}

} // namespace
