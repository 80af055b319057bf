// Display modes on a fake display: the index table, the width-only test, the
// refresh-rate rule, the refused mode, and the desktop's mode put back; and a
// mode refused on a private X server.
#include "WindowTestGame.h"
#include "XvfbServer.h"

#include "display/XRandRBackEnd.h"

#include "game/Game.h"
#include "game/GameParts.h"
#include "project/ProjectInformation.h"
#include "window/DisplayModes.h"
#include "window/WindowModes.h"

#include <QSize>

#include <optional>

using display::DisplayModeRecord;

namespace {

// Field masks as the display-settings interface defines them.
constexpr uint32_t kWidthHeight = 0x180000;
// The mask above plus the bit 0x400000, which says that the record's frequency counts too. Without
// that bit the frequency in a record is only carried along.
constexpr uint32_t kWidthHeightFrequency = 0x580000;

class DisplayModesTest : public WindowTest {};

} // namespace

// The saved values and the current desktop agree until a mode is changed. Twips are expected at 15
// to the pixel, so 1280 pixels make 19200.
TEST_F(DisplayModesTest, SavesTheDesktopAtStart) {
    useDesktop(1280, 1024, 75);
    EXPECT_EQ(SavedDisplayWidth, 1280);
    EXPECT_EQ(SavedDisplayHeight, 1024);
    EXPECT_EQ(SavedRefreshRate, 75);
    EXPECT_EQ(GetDesktopWidth(), 1280);
    EXPECT_EQ(GetDesktopHeight(), 1024);
    EXPECT_EQ(ScreenWidthTwips(), 1280 * 15);
    EXPECT_EQ(ScreenHeightTwips(), 1024 * 15);
}

TEST_F(DisplayModesTest, IndexTableComparesTheWidthOnly) {
    struct Case {
        int desktopWidth, desktopHeight;
        int16_t index;
        std::optional<QSize> change;
    };
    // Indexes 1 to 3 stand for the widths 640, 800 and 1024; 0, 4 and -1 ask for nothing. 1024 x
    // 600 with index 3 and 800 x 480 with index 2 stay as they are although their heights differ
    // from the table's, since the width already matches. The last case shows that a change may
    // also go to a larger mode.
    const Case cases[] = {
        {1280, 1024, 1, QSize(640, 480)}, {1280, 1024, 2, QSize(800, 600)}, {1280, 1024, 3, QSize(1024, 768)},
        {1280, 1024, 0, std::nullopt},    {1280, 1024, 4, std::nullopt},    {1280, 1024, -1, std::nullopt},
        {1024, 600, 3, std::nullopt},     {800, 600, 2, std::nullopt},      {800, 480, 2, std::nullopt},
        {640, 480, 2, QSize(800, 600)},
    };
    for (const Case &c : cases) {
        useDesktop(c.desktopWidth, c.desktopHeight);
        // The records are emptied after useDesktop, so that what is counted below comes from this
        // case's change alone.
        display->applied.clear();
        pauses.clear();
        ChangeResolutionByIndex(c.index);
        const std::string name = std::to_string(c.desktopWidth) + "x" + std::to_string(c.desktopHeight) +
                                 " index " + std::to_string(c.index);
        if (!c.change) {
            EXPECT_TRUE(display->applied.empty()) << name;
            EXPECT_TRUE(pauses.empty()) << name;
            continue;
        }
        // An assertion, because the next lines index the first record.
        ASSERT_EQ(display->applied.size(), 1u) << name;
        EXPECT_EQ(QSize(display->applied[0].first.width, display->applied[0].first.height), *c.change)
            << name;
        // One pause with the arrow and hourglass, the default pointer after.
        ASSERT_EQ(pauses.size(), 1u) << name;
        EXPECT_EQ(pauses[0], forms::ScreenPointer::ArrowAndHourglass) << name;
        EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::Default) << name;
    }
}

TEST_F(DisplayModesTest, AChangeLaysTheWindowOutOnTheNewDesktop) {
    // A 640 x 480 game, windowed, centred on the 800 x 600 desktop.
    ChangeResolutionByIndex(2);
    ASSERT_EQ(QSize(GetDesktopWidth(), GetDesktopHeight()), QSize(800, 600));
    const QRect frame = game().frameGeometry();
    EXPECT_EQ(game().size(), QSize(640, 480));
    // The whole frame is centred, while the size checked above is that of the client area. A
    // window manager's border would therefore move the client area but not the frame's centre.
    EXPECT_EQ(frame.left(), (800 - frame.width()) / 2);
    EXPECT_EQ(frame.top(), (600 - frame.height()) / 2);
}

// The frequency bit is set only if the display offers a mode that matches in width, height, depth
// and stored frequency. The record holds the stored frequency in either case, so the mask is what
// tells the cases apart.
TEST_F(DisplayModesTest, RefreshRateRule) {
    struct Case {
        const char *name;
        int storedFrequency;
        std::vector<DisplayModeRecord> offered;
        uint32_t fields;
        int frequency;
        bool enumerates;
    };
    // In the first case 85 Hz is offered, but only at 1280 x 1024, so the change to 800 x 600 goes
    // out without the frequency bit. In the third the rate fits and the depth, 16 instead of 32,
    // does not. A stored frequency of 0 leaves nothing to look for, so the modes are not even
    // listed.
    const Case cases[] = {
        {"85 Hz stored, 800 x 600 only at 60",
         85,
         {{1280, 1024, 32, 85}, {800, 600, 32, 60}},
         kWidthHeight,
         85,
         true},
        {"60 Hz stored and offered",
         60,
         {{1280, 1024, 32, 60}, {800, 600, 32, 60}},
         kWidthHeightFrequency,
         60,
         true},
        {"60 Hz offered at another depth", 60, {{800, 600, 16, 60}}, kWidthHeight, 60, true},
        {"no stored frequency", 0, {{800, 600, 32, 60}}, kWidthHeight, 0, false},
    };
    for (const Case &c : cases) {
        useDesktop(1280, 1024, c.storedFrequency, c.offered);
        display->applied.clear();
        display->enumerations = 0;
        SetDisplayMode(800, 600, false);
        ASSERT_EQ(display->applied.size(), 1u) << c.name;
        const auto &[record, fields] = display->applied[0];
        EXPECT_EQ(fields, c.fields) << c.name;
        EXPECT_EQ(record.width, 800) << c.name;
        EXPECT_EQ(record.height, 600) << c.name;
        EXPECT_EQ(record.bitsPerPixel, 32) << c.name;
        EXPECT_EQ(record.frequency, c.frequency) << c.name;
        // Only whether the modes were listed is checked; how many were read is left open.
        EXPECT_EQ(display->enumerations > 0, c.enumerates) << c.name;
    }
}

TEST_F(DisplayModesTest, ARestoreAppliesTheFrequencySavedAtStart) {
    // All three rates are offered at the desktop's size, so the 75 expected below cannot result
    // from 85 being unavailable.
    useDesktop(1280, 1024, 75, {{1280, 1024, 32, 60}, {1280, 1024, 32, 75}, {1280, 1024, 32, 85}});
    SetDisplayMode(800, 600, false);
    // The system's settings say 85 Hz by now; the restore keeps to 75.
    display->stored.frequency = 85;
    display->applied.clear();
    SetDisplayMode(1280, 1024, true);
    ASSERT_EQ(display->applied.size(), 1u);
    EXPECT_EQ(display->applied[0].second, kWidthHeightFrequency);
    EXPECT_EQ(display->applied[0].first.frequency, 75);
    EXPECT_EQ(QSize(GetDesktopWidth(), GetDesktopHeight()), QSize(1280, 1024));
}

// A size equal to the desktop's leaves the game mode at 0 x 0, which stands for never switched. A
// restore does not clear the game mode, and so ToggleFullScreen can go back to it later.
TEST_F(DisplayModesTest, TheGameModeIsOnlyASizeOtherThanTheDesktops) {
    SetDisplayMode(1280, 1024, false);
    EXPECT_EQ(GameDisplayWidth, 0);
    EXPECT_EQ(GameDisplayHeight, 0);
    SetDisplayMode(800, 600, false);
    EXPECT_EQ(GameDisplayWidth, 800);
    EXPECT_EQ(GameDisplayHeight, 600);
    SetDisplayMode(1280, 1024, true);
    EXPECT_EQ(GameDisplayWidth, 800);
    EXPECT_EQ(GameDisplayHeight, 600);
}

TEST_F(DisplayModesTest, ARefusedModeShowsOneBoxAndKeepsTheDesktop) {
    // The fake still records the request but answers BadMode and keeps its desktop size.
    display->refuses = true;
    ChangeResolutionByIndex(2);
    EXPECT_EQ(errorSentences(), QStringList{" Unable to change display resolution. Mode not supported."});
    EXPECT_EQ(QSize(GetDesktopWidth(), GetDesktopHeight()), QSize(1280, 1024));
}

// On a private X server through its RandR extension: a mode the server offers
// is refused because the connection that would restore the desktop's mode
// cannot be opened (DISPLAY names no server any more when the change comes),
// and the box says so.
TEST_F(DisplayModesTest, AModeRefusedForWantOfItsRestoreConnectionSaysWhy) {
    XvfbServer server;
    if (!server.running()) GTEST_SKIP() << server.why().toStdString();
    ASSERT_TRUE(server.addMode(800, 600));
    {
        const DisplayVariable onServer(server.display());
        // The back end connects while DISPLAY names the private server. It has to exist before the
        // second block points DISPLAY elsewhere, or there would be no mode to ask for at all.
        UseDisplayBackEnd(display::XRandRBackEnd::connect());
    }
    // Saved again because the back end was exchanged: the desktop's mode must now be that of the
    // private server, 1024 wide, as the next line checks.
    SaveDisplayMode();
    ASSERT_EQ(SavedDisplayWidth, 1024);
    {
        const DisplayVariable nowhere(XvfbServer::absentDisplay());
        ChangeResolutionByIndex(2);
    }
    EXPECT_EQ(
        errorSentences(),
        QStringList{" Unable to change display resolution. The resolution was not changed because the "
                    "player could not open the connection to the display server that restores it if the "
                    "player stops unexpectedly."});
    EXPECT_EQ(QSize(GetDesktopWidth(), GetDesktopHeight()), QSize(1024, 768));
    uint16_t width = 0, height = 0;
    // The server is asked directly, so the result does not rest on what the program's own back end
    // reports.
    ASSERT_TRUE(server.screenSize(width, height));
    EXPECT_EQ(QSize(width, height), QSize(1024, 768));
    // The back end is let go while the server is still running; the server, a local of this test,
    // ends with it.
    UseDisplayBackEnd(nullptr);
}

TEST_F(DisplayModesTest, TheWindowsUnloadPutsTheDesktopBack) {
    useDesktop(1280, 1024, 75);
    ChangeResolutionByIndex(1);
    ASSERT_EQ(GetDesktopWidth(), 640);
    // Drops the record of the switch to 640 x 480, so that the single change expected below is the
    // one made by the unload.
    display->applied.clear();
    game().Form_Unload();
    ASSERT_EQ(display->applied.size(), 1u);
    EXPECT_EQ(display->applied[0].first.width, 1280);
    EXPECT_EQ(display->applied[0].first.height, 1024);
    EXPECT_EQ(display->applied[0].first.frequency, 75);
    EXPECT_EQ(display->applied[0].second, kWidthHeightFrequency);

    // A desktop in its own mode is left alone.
    resetGame();
    display->applied.clear();
    game().Form_Unload();
    EXPECT_TRUE(display->applied.empty());
    resetGame();
}

// Unlike the index table, this comparison looks at the height as well. The return value tells
// whether a mode was put back.
TEST_F(DisplayModesTest, RestoreOnlyWhenTheDesktopDiffers) {
    WindowModes &modes = GameParts::windowModes(game());
    EXPECT_FALSE(modes.RestoreDisplayModeIfChanged());
    EXPECT_TRUE(display->applied.empty());
    // A height of its own is enough.
    display->desktop = QSize(1280, 960);
    EXPECT_TRUE(modes.RestoreDisplayModeIfChanged());
    EXPECT_EQ(display->desktop, QSize(1280, 1024));
}

TEST_F(DisplayModesTest, ToggleFullScreenTakesTheDisplayModeAlong) {
    // Starting in full screen makes the first toggle go to windowed and the second one back.
    general.WindowedMode = false;
    useProject(general);
    useDesktop(1280, 1024, 75);

    // Never switched: no mode changes either way.
    game().ToggleFullScreen();
    EXPECT_TRUE(ProjectInformation.WindowedMode);
    game().ToggleFullScreen();
    EXPECT_FALSE(ProjectInformation.WindowedMode);
    EXPECT_TRUE(display->applied.empty());

    // Switched to the game's mode: windowed puts the desktop's back with its
    // rate, full screen the game's again.
    ChangeResolutionByIndex(2);
    display->applied.clear();
    game().ToggleFullScreen();
    ASSERT_EQ(display->applied.size(), 1u);
    EXPECT_EQ(display->desktop, QSize(1280, 1024));
    EXPECT_EQ(display->applied[0].first.frequency, 75);
    EXPECT_EQ(display->applied[0].second, kWidthHeightFrequency);
    game().ToggleFullScreen();
    // The list was not cleared between the toggles: the first entry is the desktop's mode, the
    // second the game's.
    ASSERT_EQ(display->applied.size(), 2u);
    EXPECT_EQ(display->desktop, QSize(800, 600));
    EXPECT_FALSE(game().MenuOpened);
}
