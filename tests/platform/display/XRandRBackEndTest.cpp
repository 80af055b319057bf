// The XRandR back end on a private Xvfb server that offers a second mode.
#include "XvfbServer.h"

#include "display/EmergencyRestore.h"
#include "display/XRandRBackEnd.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <set>
#include <utility>

using display::ChangeResult;
using display::DisplayModeRecord;
using display::XRandRBackEnd;

namespace {

// Each test gets a server and a back end of its own, so a mode left changed by one test can't
// reach the next.
class XRandRBackEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running. TearDown still runs and then
        // resets a null pointer, which does nothing.
        if (!server.running()) GTEST_SKIP() << server.why().toStdString();
        // The mode is added before the back end connects. The result isn't looked at here, since
        // the count of sizes below skips the test when the mode is missing.
        server.addMode(800, 600);
        backEnd = XRandRBackEnd::connect(server.display());
        ASSERT_TRUE(backEnd) << "RandR 1.1 on " << server.display().toStdString();
        // Sizes are collected in a set because one size may be listed several times, say at two
        // rates, and that must not pass for a second mode.
        std::set<std::pair<int, int>> sizes;
        for (int i = 0; const auto mode = backEnd->mode(i); ++i)
            sizes.insert({mode->width, mode->height});
        if (sizes.size() < 2) GTEST_SKIP() << "the display server lists no second mode";
    }
    // Closes the back end's connections while the server still runs; the server goes later, with
    // the fixture itself.
    void TearDown() override { backEnd.reset(); }

    // The descriptors this process holds open, its connections among them.
    static int openFiles() {
        // Only the difference between two counts means something: whatever else the process holds
        // open is in both.
        return static_cast<int>(
            QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    }
    // Asks over the server object's own connection, so it checks what the server really shows and
    // not what the back end believes.
    QSize serverScreen() {
        uint16_t width = 0, height = 0;
        EXPECT_TRUE(server.screenSize(width, height));
        return {width, height};
    }

public:
    XvfbServer server;
    std::unique_ptr<XRandRBackEnd> backEnd;
};

} // namespace

TEST_F(XRandRBackEndTest, KeepsTheOpeningModeAndListsTheOffered) {
    const auto stored = backEnd->storedSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, 1024);
    EXPECT_EQ(stored->height, 768);
    EXPECT_EQ(stored->bitsPerPixel, 24);
    EXPECT_EQ(backEnd->desktopSize(), QSize(1024, 768));
    bool offered = false;
    for (int i = 0; const auto mode = backEnd->mode(i); ++i)
        if (mode->width == 800 && mode->height == 600) offered = mode->bitsPerPixel == 24;
    EXPECT_TRUE(offered);
}

TEST_F(XRandRBackEndTest, ChangesToAnOfferedModeAndBack) {
    const DisplayModeRecord opening = *backEnd->storedSettings();
    // The record's rate is 0, but the flag names only width and height, so the rate doesn't stop
    // the match.
    EXPECT_EQ(backEnd->apply({800, 600, 24, 0}, display::kWidthAndHeight), ChangeResult::Successful);
    EXPECT_EQ(backEnd->desktopSize(), QSize(800, 600));
    EXPECT_EQ(serverScreen(), QSize(800, 600));
    // The restore is armed as long as the desktop is away from its opening mode, and disarmed once
    // apply() has brought that mode back.
    EXPECT_TRUE(display::emergencyRestoreArmed());

    EXPECT_EQ(backEnd->apply(opening, display::kWidthHeightAndFrequency), ChangeResult::Successful);
    EXPECT_EQ(serverScreen(), QSize(1024, 768));
    EXPECT_FALSE(display::emergencyRestoreArmed());
}

// A run that never changes the mode holds one connection to the display
// server; the one for the emergency restore comes with the first change.
TEST_F(XRandRBackEndTest, TheEmergencyConnectionOpensWithTheFirstChange) {
    // The back end from SetUp goes first, so that the starting count holds none of its
    // connections. The server object's own connection stays in the count throughout.
    backEnd.reset();
    const int before = openFiles();
    backEnd = XRandRBackEnd::connect(server.display());
    ASSERT_TRUE(backEnd);
    const DisplayModeRecord opening = *backEnd->storedSettings();
    EXPECT_EQ(openFiles(), before + 1);
    // Asking for the mode already shown succeeds without opening the second connection, so the
    // count stays at one above the start.
    EXPECT_EQ(backEnd->apply(opening, display::kWidthHeightAndFrequency), ChangeResult::Successful);
    EXPECT_EQ(openFiles(), before + 1);

    // Two rounds show that the second connection is kept and used again: the count stays at two
    // above the start, also after the way back, and doesn't grow to three.
    for (int change = 0; change < 2; ++change) {
        ASSERT_EQ(backEnd->apply({800, 600, 24, 0}, display::kWidthAndHeight), ChangeResult::Successful);
        EXPECT_EQ(openFiles(), before + 2);
        EXPECT_TRUE(display::emergencyRestoreArmed());
        ASSERT_EQ(backEnd->apply(opening, display::kWidthHeightAndFrequency), ChangeResult::Successful);
        EXPECT_EQ(openFiles(), before + 2);
    }
    backEnd.reset();
    EXPECT_EQ(openFiles(), before);
}

TEST_F(XRandRBackEndTest, AModeNotOfferedIsRefusedAndTheDesktopKeepsItsMode) {
    // 640 x 480 is not on the list, so it is refused with or without the rate in the comparison,
    // and a refusal must leave the restore disarmed.
    for (const uint32_t fields : {display::kWidthAndHeight, display::kWidthHeightAndFrequency}) {
        EXPECT_EQ(backEnd->apply({640, 480, 24, 60}, fields), ChangeResult::BadMode);
        EXPECT_EQ(serverScreen(), QSize(1024, 768));
        EXPECT_EQ(backEnd->desktopSize(), QSize(1024, 768));
        EXPECT_FALSE(display::emergencyRestoreArmed());
    }
}

// A change for which the connection that would put the desktop's mode back
// cannot be opened (DISPLAY names a server that is not there when the change
// comes) is refused, and the desktop keeps its mode.
TEST_F(XRandRBackEndTest, AChangeWithoutItsRestoreConnectionIsRefused) {
    {
        // Connecting without a name takes the server from DISPLAY. The variable is needed only for
        // this call and gets its former value back at the end of the block.
        const DisplayVariable onServer(server.display());
        backEnd = XRandRBackEnd::connect();
    }
    ASSERT_TRUE(backEnd);
    {
        // The first connection is already up and unaffected. Only the one opened by the first
        // change meets the absent display.
        const DisplayVariable nowhere(XvfbServer::absentDisplay());
        EXPECT_EQ(backEnd->apply({800, 600, 24, 0}, display::kWidthAndHeight),
                  ChangeResult::NoRestoreConnection);
    }
    EXPECT_EQ(serverScreen(), QSize(1024, 768));
    EXPECT_EQ(backEnd->desktopSize(), QSize(1024, 768));
    EXPECT_FALSE(display::emergencyRestoreArmed());
}

TEST_F(XRandRBackEndTest, TheEmergencyRestorePutsTheOpeningModeBack) {
    ASSERT_EQ(backEnd->apply({800, 600, 24, 0}, display::kWidthAndHeight), ChangeResult::Successful);
    ASSERT_EQ(serverScreen(), QSize(800, 600));
    // Called directly here, without a signal. It uses up the prepared request, hence the disarmed
    // state afterwards.
    display::runEmergencyRestore();
    EXPECT_EQ(serverScreen(), QSize(1024, 768));
    EXPECT_FALSE(display::emergencyRestoreArmed());
}

// A program killed by a crash or by the session's end puts the desktop's mode
// back on its way out.
TEST_F(XRandRBackEndTest, ASignalEndingTheProgramPutsTheOpeningModeBack) {
    for (const int signal : {SIGSEGV, SIGTERM}) {
        // The block runs in a child process with a connection of its own. If the change fails
        // there, it exits with status 1, which doesn't count as killed by the signal, so the test
        // fails instead of passing without a mode change. The signal must also still end the child
        // after the restore has run.
        EXPECT_EXIT(
            {
                auto child = XRandRBackEnd::connect(server.display());
                if (!child ||
                    child->apply({800, 600, 24, 0}, display::kWidthAndHeight) != ChangeResult::Successful ||
                    child->desktopSize() != QSize(800, 600))
                    std::_Exit(1);
                std::raise(signal);
            },
            ::testing::KilledBySignal(signal), "")
            << strsignal(signal);
        // Asked from the parent, whose server outlives the child. The second signal's round relies
        // on this too, as it starts from the opening mode.
        EXPECT_EQ(serverScreen(), QSize(1024, 768)) << strsignal(signal);
    }
}
