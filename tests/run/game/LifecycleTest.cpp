/*
 * Checks the ways the game comes to rest: the question at the close box, the delayed unload after
 * quitting, and the halt that stops a frame's timer and sound. Quitting marks the game as stopped,
 * disables the window and starts TimerUnloadMe; the unload itself is left to that timer's handler,
 * which puts it off while a GameHandlerScope is alive.
 */
#include "EngineTestGame.h"

#include "common/StopRoutines.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/FakeSoundPlayer.h"
#include "media/PlayState.h"
#include "project/UiStrings.h"

namespace {

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, TheCloseBoxAsksBeforeQuitting) {
    game().show();
    // Queued before the close, because the question is asked and answered inside that call.
    boxes->queueButtons({forms::vbNo});
    game().close();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, UiStrings[UiText::kReallyQuit]);
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbYesNo + forms::vbQuestion);
    EXPECT_EQ(boxes->last().title, "The Fixture Game");
    EXPECT_TRUE(game().isVisible());
    EXPECT_FALSE(game().EverythingStopped);
    EXPECT_FALSE(game().TimerUnloadMe->Enabled());
}

TEST_F(LifecycleTest, QuitUnloadsHalfASecondLaterAndNeverUnderARunningHandler) {
    game().show();
    {
        // Stands in for a handler still running; the end of the block releases it.
        GameHandlerScope running(game());
        game().StartUnloading();
        EXPECT_TRUE(game().EverythingStopped);
        EXPECT_TRUE(game().StopMovie);
        EXPECT_FALSE(game().isEnabled());
        EXPECT_TRUE(game().TimerUnloadMe->Enabled());
        EXPECT_EQ(game().TimerUnloadMe->Interval(), 500);
        // Called directly, so the test need not wait out the 500 milliseconds.
        GameParts::TimerUnloadMe_Timer(game());
        // Still on the stack: the window waits for the next tick.
        EXPECT_TRUE(game().IsLoaded());
        EXPECT_TRUE(game().TimerUnloadMe->Enabled());
    }
    GameParts::TimerUnloadMe_Timer(game());
    EXPECT_FALSE(game().IsLoaded());
    EXPECT_FALSE(game().isVisible());
    EXPECT_TRUE(game().isEnabled());
    EXPECT_FALSE(game().TimerUnloadMe->Enabled());
}

TEST_F(LifecycleTest, HaltGameStopsEverythingAndHidesTheGameArea) {
    // Four bytes are enough, since the players are fakes.
    builder->writeBytes("Areas\\theme.wav", "RIFF");
    fixture::FrameFile file;
    file.BackgroundKind = fixture::variant(0), file.Background = fixture::variant("0");
    file.Music = "theme.wav";
    file.FrameTimerOn = true;
    file.FrameTimerDelay = fixture::variant(5);
    file.FrameTimerTarget = "Next";
    builder->writeFrame("A", file);
    game().OpenFrame("A", false, 0, 0);
    ASSERT_TRUE(game().Timer1()->Enabled());

    HaltGame(game());

    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(game().UserClicked);
    EXPECT_TRUE(game().PictureBox->isHidden());
    EXPECT_FALSE(game().Timer1()->Enabled());
    for (int i = 1; i <= 7; ++i)
        EXPECT_NE(player(i).playState(), media::Playing) << i;
    // Shown again because the window is shared with later tests.
    game().PictureBox->show();
}

} // namespace
