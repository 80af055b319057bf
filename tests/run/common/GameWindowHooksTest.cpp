// The stops and the in-game messages reach the game window only through what
// it installs; these tests install stand-ins that record what they are asked.
#include "StartupFixture.h"

#include "ErrorNumber.h"

#include "common/DisplayMessage.h"
#include "common/GameState.h"
#include "common/StopRoutines.h"
#include "system/ValueFile.h"

#include <stdexcept>

namespace {

// Plays both roles of the game window, so calls through either hook land in one list and their
// order can be compared.
class RecordingGame final : public StoppableGame, public InGameMessages {
public:
    void EndMovieWaits() override { calls << "end movie waits"; }
    void StopTimersAndMedia() override { calls << "stop timers and media"; }
    void HideGameArea() override { calls << "hide game area"; }
    void ShowMenus() override { calls << "show menus"; }
    // Answers from the state object that the tests hand to HaltGame, which is how GameStopped()
    // gets to see the halt.
    bool IsStopped() const override { return state.EverythingStopped; }
    void ShowInStrip(const QString &sText, bool bNoAutoHide) override {
        // Throws before recording, so a failed message leaves no entry in calls.
        if (failShow) throw std::runtime_error("no strip");
        calls << QStringLiteral("strip: %1%2").arg(sText, bNoAutoHide ? " (stays)" : "");
    }
    void HideStrip() override { calls << "hide strip"; }

    GameState state;
    QStringList calls;
    bool failShow = false;
};

class GameWindowHooksTest : public StartupTest {
protected:
    GameWindowHooksTest() {
        InstallStoppableGame(&window);
        InstallInGameMessages(&window);
    }
    // The hooks were given the address of a member, so they are cleared here, before window is
    // destroyed; later calls would otherwise reach a dead object.
    ~GameWindowHooksTest() override {
        InstallStoppableGame(nullptr);
        InstallInGameMessages(nullptr);
    }

public:
    RecordingGame window;
};

TEST_F(GameWindowHooksTest, HaltingHidesTheGameStopsEverythingAndOffersTheMenus) {
    // Opened before the halt and with values left to read, so the error below comes from the halt
    // and not from the end of the data.
    auto open = sys::ValueFileReader::fromBytes("1,2");
    HaltGame(window.state);
    EXPECT_EQ(window.calls,
              QStringList({"hide game area", "end movie waits", "stop timers and media", "show menus"}));
    EXPECT_TRUE(window.state.EverythingStopped);
    EXPECT_TRUE(window.state.UserClicked);
    // The media lookup, which holds no state of the game, sees it stopped.
    EXPECT_TRUE(GameStopped());
    // The halt closes the data files: a frame being read stops reading.
    EXPECT_EQ(errorOf([&] { open.readInteger(); }), automation::errc::kBadFileNameOrNumber);
}

TEST_F(GameWindowHooksTest, AStopForADiscKeepsTheDataFilesOpen) {
    auto open = sys::ValueFileReader::fromBytes("1,2");
    // Keep leaves the reader usable, and this stop ends only waits, timers and media: the area is
    // not hidden, no menus are offered and the flag stays false.
    StopMediaAndTimers(window.state, OpenDataFiles::Keep);
    EXPECT_EQ(window.calls, QStringList({"end movie waits", "stop timers and media"}));
    EXPECT_FALSE(window.state.EverythingStopped);
    EXPECT_FALSE(GameStopped());
    EXPECT_EQ(open.readInteger(), 1);
}

TEST_F(GameWindowHooksTest, InGameMessagesGoToTheStripAndTheHideMarkerHidesIt) {
    DisplayMessage("Found a key", true, false);
    DisplayMessage("Stay", true, true);
    // The marker is taken as a command, so its text never reaches the strip.
    DisplayMessage("[Hide]", true, false);
    EXPECT_EQ(window.calls, QStringList({"strip: Found a key", "strip: Stay (stays)", "hide strip"}));
    EXPECT_EQ(boxes.count(), 0);

    // The exception thrown by the strip ends inside DisplayMessage and turns into one error box.
    window.failShow = true;
    DisplayMessage("Lost", true, false);
    EXPECT_EQ(prompts(), QStringList({errorBoxText(" Unable to display text message.")}));
}

TEST_F(GameWindowHooksTest, BeforeTheWindowIsBuiltStopsSetTheFlagsAndMessagesHaveNoStrip) {
    InstallStoppableGame(nullptr);
    InstallInGameMessages(nullptr);
    auto open = sys::ValueFileReader::fromBytes("1,2");
    // HaltGame sets the flags and closes the data files itself; only the window's steps go through
    // the hook.
    HaltGame(window.state);
    DisplayMessage("Nobody sees this", true, false);
    EXPECT_TRUE(window.state.EverythingStopped);
    EXPECT_TRUE(window.state.UserClicked);
    EXPECT_FALSE(GameStopped()) << "no game installed to ask";
    EXPECT_EQ(errorOf([&] { open.readInteger(); }), automation::errc::kBadFileNameOrNumber);
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
