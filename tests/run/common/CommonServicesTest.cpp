/*
 * Tests helpers of the running game: waiting, starting programs, finding and deleting files,
 * clamping sizes and showing the busy state. A manual clock, a message-box recorder and temporary
 * folders stand in for real time, dialogs and game files. Waits and program runs can process
 * events, so the tests queue zero-delay timers before the call and see afterwards whether they
 * ran.
 */
#include "common/CommonServices.h"
#include "project/UiStrings.h"

#include "ManualClock.h"
#include "forms/BusyPointer.h"
#include "forms/MessageBoxRecorder.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

#include "../../platform/system/TempFolder.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The state of a game the waits are told to end with.
class CommonServicesTest : public ::testing::Test {
public:
    // GoogleTest builds a new fixture for each test, so a stop set in one does not reach the next.
    GameState game;
};

// The waits run on a clock the test moves: a pause of the wait moves it.
TEST_F(CommonServicesTest, WaitSecondsRunsEventsAndEndsWhenEverythingStops) {
    ManualClock clock;
    const auto timeOf = [&clock](const std::function<void()> &step) {
        const sys::Clock::Duration start = clock.now();
        step();
        return clock.now() - start;
    };
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_GE(timeOf([this] { WaitSeconds(game, 0.3, false); }), 300ms);
    EXPECT_TRUE(fired);

    // A timer's tick inside the wait stops everything: the wait ends then.
    forms::Timer stopper;
    stopper.onTimer([this] { game.EverythingStopped = true; });
    stopper.setInterval(50);
    // The timer ticks at 50 ms on the same clock, so the wait of 60 seconds must end at exactly
    // that moment.
    EXPECT_EQ(timeOf([this] { WaitSeconds(game, 60, false); }), 50ms);
    // Left on, the timer could set EverythingStopped again in the later waits.
    stopper.setEnabled(false);
    // Already stopped: no wait at all, not even one pass over the events.
    bool ranWhileStopped = false;
    QTimer::singleShot(0, [&] { ranWhileStopped = true; });
    WaitSeconds(game, 60, false);
    EXPECT_FALSE(ranWhileStopped);
    game.EverythingStopped = false;

    // Without events nothing runs nested inside the wait.
    bool nested = false;
    QTimer::singleShot(0, [&] { nested = true; });
    WaitSeconds(game, 0.05, true);
    EXPECT_FALSE(nested);
    // With events allowed again, this wait delivers both callbacks still queued from above. They
    // refer to local variables, so they have to run before the test returns.
    WaitSeconds(game, 0.01, false);
    EXPECT_TRUE(ranWhileStopped);
    EXPECT_TRUE(nested);
}

TEST_F(CommonServicesTest, RunProgramAndWaitReportsAFailedStartAsAsked) {
    // The detailed prompt and its title are put together from these texts; the short form uses
    // fixed ones.
    UiStrings[UiText::kErrorTitle] = "Title";
    UiStrings[UiText::kErrorOccurred] = "Sorry.";
    UiStrings[UiText::kErrorDescription] = "Something failed.";
    const QString command = "C:\\Games\\missing.exe /quiet";
    struct Case {
        bool detailed;
        bool quiet;
        QString prompt; // "" = no box
        int icon;
        QString title;
    } const cases[] = {
        {true, false,
         "Sorry.\n\nSomething failed. Error opening the file titled '" + command + "'.\n\nFile not found",
         forms::vbCritical, "Title"},
        {false, false, "Error launching external application. Probably file not found (" + command + ").",
         forms::vbInformation, "Error"},
        {true, true, "", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prompt.toStdString());
        forms::MessageBoxRecorder boxes;
        RunProgramAndWait(command, c.detailed, c.quiet);
        if (c.prompt.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0);
            continue;
        }
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().buttonsAndIcon, c.icon);
        EXPECT_EQ(boxes.last().title, c.title);
    }
}

// The program ends only once an event inside the wait has run (it waits, at
// most ten seconds, for a file the event writes), and it marks its end: the
// wait saw the events and lasted to the end of the program.
TEST_F(CommonServicesTest, RunProgramAndWaitWaitsForTheProgramWhileEventsRun) {
    TempFolder folder;
    const QString go = folder.at("go");
    const QString ended = folder.at("ended");
    // Queued before the program starts, so the file can appear only if the wait itself processes
    // events.
    QTimer::singleShot(0, [&] { folder.write("go", ""); });
    forms::MessageBoxRecorder boxes;
    RunProgramAndWait("/bin/sh -c \"i=0; while [ ! -e " + go +
                          " ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done; [ -e " + go +
                          " ] && touch " + ended + "\"",
                      true, false);
    EXPECT_TRUE(QFile::exists(ended));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CommonServicesTest, ListFilesKeepsFilesMatchingThePatternWithExactCase) {
    TempFolder root;
    root.write("RADuzi/lib.ocx", "");
    root.write("RADuzi/LIB2.OCX", "");
    root.write("RADuzi/.hidden.ocx", "");
    root.write("RADuzi/notes.txt", "");
    root.mkdir("RADuzi/folder.ocx");
    // The folder is spelled in another case than on disk and must still be found, while the
    // pattern is matched with exact case.
    const QString folder = root.path() + "/raduzi";
    forms::MessageBoxRecorder boxes;
    // The list starts with an empty entry, even for a missing folder, so file names begin at index
    // 1. Hidden files are included, folders are not, and the order ignores case: lib.ocx comes
    // before LIB2.OCX. An empty pattern matches every file.
    struct Case {
        QString folder;
        QString pattern;
        QStringList list;
    } const cases[] = {
        {folder, "*.ocx", {"", ".hidden.ocx", "lib.ocx"}},
        {folder + "\\", "", {"", ".hidden.ocx", "lib.ocx", "LIB2.OCX", "notes.txt"}},
        {folder, "*.OCX", {"", "LIB2.OCX"}},
        {root.path() + "/Missing", "*.ocx", {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.folder + " " + c.pattern).toStdString());
        EXPECT_EQ(ListFiles(c.folder, c.pattern), c.list);
    }
    EXPECT_EQ(boxes.count(), 0);

    // The unclosed bracket makes the pattern invalid: one box is shown and the list is the same as
    // for no match.
    EXPECT_EQ(ListFiles(folder, "[lib"), QStringList({""}));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "Error in ListFiles. Invalid pattern string");
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Error");
}

TEST_F(CommonServicesTest, FileNameOfTakesThePartAfterTheLastSeparator) {
    // Slash and backslash both count as separators, and a path that ends in one has an empty name.
    const std::pair<QString, QString> cases[] = {
        {"C:\\Game\\Areas\\door.wav", "door.wav"},
        {"door.wav", "door.wav"},
        {"Areas\\", ""},
        {"/home/me/game/Areas\\Sounds/x.mp3", "x.mp3"},
        {"", ""},
    };
    for (const auto &[path, name] : cases)
        EXPECT_EQ(FileNameOf(path), name) << path.toStdString();
}

TEST_F(CommonServicesTest, SizeClampsKeepSizesUsable) {
    // One pixel is 15 twips here, so the smallest size is 1 in pixels but 15 in twips: 5 twips
    // rise to 15, and 20 stay 20 without rounding to whole pixels.
    forms::ScopedTwipsPerPixel screen(15);
    struct Case {
        int32_t value;
        bool pixels;
        int32_t atLeastOne;
    } const cases[] = {{0, true, 1}, {-3, true, 1}, {1, true, 1}, {5, false, 15}, {20, false, 20}};
    for (const Case &c : cases)
        EXPECT_EQ(AtLeastOneUnit(c.value, c.pixels), c.atLeastOne);
    EXPECT_EQ(NotNegative(-30), 0);
    EXPECT_EQ(NotNegative(0), 0);
    EXPECT_EQ(NotNegative(7), 7);
}

TEST_F(CommonServicesTest, QuietFileServicesNeverFail) {
    TempFolder root;
    root.write("Temp001.dat", "x");
    root.write("Frames/Hall.jpg", "");
    root.mkdir("Frames/Sub.jpg");

    // The name is matched without regard to case. Deleting a file that is already gone does
    // nothing, and a folder of the given name is left alone.
    KillFileIfExists(root.path() + "/TEMP001.DAT");
    EXPECT_FALSE(QFile::exists(root.at("Temp001.dat")));
    KillFileIfExists(root.path() + "/Temp001.dat");
    KillFileIfExists(root.path() + "/Frames\\Sub.jpg");
    EXPECT_TRUE(QFileInfo(root.at("Frames/Sub.jpg")).isDir());

    const QString frames = root.path() + "/frames\\";
    // SafeDir returns the name as spelled on disk. A folder, a name that matches nothing or a
    // missing parent folder gives an empty text.
    EXPECT_EQ(SafeDir(frames + "HALL.JPG"), "Hall.jpg");
    EXPECT_EQ(SafeDir(frames + "*.jpg"), "Hall.jpg");
    EXPECT_EQ(SafeDir(frames + "Sub.jpg"), "");
    EXPECT_EQ(SafeDir(frames + "bad|name"), "");
    EXPECT_EQ(SafeDir(root.path() + "/Missing\\Hall.jpg"), "");
}

TEST_F(CommonServicesTest, BusyStateDisablesTheFormUnderTheHourglass) {
    QWidget form;
    // The pointer is read without naming a form, so EndBusy has to restore it as well as enable
    // the form.
    BeginBusy(&form);
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::Hourglass);
    EndBusy(&form);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::Default);
}

} // namespace
