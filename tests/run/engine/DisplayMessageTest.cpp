// Game messages: in the strip of the game window, or in a box titled with
// the project's title.
#include "EngineTestGame.h"

#include "common/DisplayMessage.h"
#include "core/MessageStrip.h"
#include "forms/LabelControl.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"

namespace {

// Sends messages through DisplayMessage and checks whether they arrive in a message box or in the
// game window's strip. The second argument chooses: false gives the box, true the strip. TearDown
// runs the strip's timeout by hand, so no message stays for the next test.
class DisplayMessageTest : public EngineTest {
protected:
    void TearDown() override {
        game().TimerMessageBox_Timer();
        EngineTest::TearDown();
    }
    MessageStrip &strip() { return GameParts::messageStrip(game()); }
};

TEST_F(DisplayMessageTest, OutOfTheGameItIsABoxTitledWithTheProject) {
    // The hide marker has a meaning only for the strip; in a box it is shown as ordinary text.
    DisplayMessage("[HIDE]", false, false);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, "[HIDE]");
    EXPECT_EQ(boxes->last().title, general.ProjectTitle);
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbOKOnly + forms::vbInformation);
    EXPECT_TRUE(strip().FrameMessageBox->isHidden());
}

TEST_F(DisplayMessageTest, InTheGameItIsTheStripAndTheHideMarkerHidesIt) {
    DisplayMessage("Found a key", true, false);
    EXPECT_FALSE(strip().FrameMessageBox->isHidden());
    EXPECT_EQ(strip().LabelMessageBox->Caption(), "Found a key");
    // The time on show grows with the text: 11 characters at 70 ms plus 1000 make 1770 ms.
    EXPECT_EQ(strip().TimerMessageBox->Interval(), 11 * 70 + 1000);
    EXPECT_EQ(game().TimerMessageBox, strip().TimerMessageBox);
    for (const char *marker : {"[hide]", "[Hide]"}) {
        // Shown anew for each marker, so that the strip is hidden by this marker and not still
        // from the last.
        DisplayMessage("Again", true, true);
        DisplayMessage(marker, true, false);
        EXPECT_TRUE(strip().FrameMessageBox->isHidden()) << marker;
        EXPECT_FALSE(strip().TimerMessageBox->Enabled());
    }
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(DisplayMessageTest, TheNewGameResetHidesTheStrip) {
    DisplayMessage("Stay", true, true);
    resetGame();
    EXPECT_TRUE(strip().FrameMessageBox->isHidden());
    EXPECT_TRUE(strip().LabelMessageBox->isHidden());
}

} // namespace
