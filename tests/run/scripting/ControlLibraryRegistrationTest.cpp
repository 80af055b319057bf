#include "StartupFixture.h"

#include "scripting/ControlLibraryRegistration.h"
#include "startup/ProjectInitialization.h"

#include "automation/ComponentRegistry.h"
#include "system/ElfExports.h"
#include "system/PathResolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstring>

namespace {

using namespace std::chrono_literals;

// The fixture libraries are built beside the test program.
QString fixtureLibrary(const char *kind) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/FixtureControl_%1.ocx").arg(kind);
}

const QString kProgId = QStringLiteral("FixtureControl.Registered");
const QString kUnmarkedProgId = QStringLiteral("FixtureControl.Unmarked");

QByteArray fixtureBytes(const char *kind) {
    QFile library(fixtureLibrary(kind));
    return library.open(QIODevice::ReadOnly) ? library.readAll() : QByteArray();
}

class ControlLibraryRegistrationTest : public StartupTest {};

TEST_F(ControlLibraryRegistrationTest, RegistersLibrariesBuiltForThisPlayer) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    ASSERT_TRUE(QFile::exists(fixtureLibrary("registers")));
    EXPECT_TRUE(RegisterComponentFile(fixtureLibrary("registers")));
    EXPECT_TRUE(automation::ComponentRegistry::isRegistered(kProgId));
}

TEST_F(ControlLibraryRegistrationTest, AnythingElseIsRefusedQuietly) {
    game.writeBytes("RADuzi\\Windows.ocx", QByteArray("MZ\x90\x00", 4) + QByteArray(500, '\x01'));
    game.writeText("RADuzi\\Text.ocx", "not a library");
    struct Case {
        const char *name;
        QString file;
    };
    const Case cases[] = {
        {"missing file", game.path("RADuzi\\Missing.ocx")},
        {"a Windows library", game.path("RADuzi\\Windows.ocx")},
        {"a text file", game.path("RADuzi\\Text.ocx")},
        {"no registration entry", fixtureLibrary("no_entry")},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(RegisterComponentFile(c.file)) << c.name;
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ControlLibraryRegistrationTest, ARegistrationThatHangsIsGivenUp) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(RegisterComponentFile(fixtureLibrary("hangs"), 300ms));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_GE(clock.elapsed(), 290);
}

TEST_F(ControlLibraryRegistrationTest, TheStartUpRegistersEveryOcxOfTheGame) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    QFile library(fixtureLibrary("registers"));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    game.writeBytes("RADuzi\\Panorama.ocx", library.readAll());
    game.writeBytes("RADuzi\\Broken.ocx", "MZ");
    game.writeGeneral();

    EXPECT_TRUE(InitializeProject());
    EXPECT_TRUE(automation::ComponentRegistry::isRegistered(kProgId));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(ProjectInformation.ProjectTitle, "The Fixture Game");
}

TEST_F(ControlLibraryRegistrationTest, ALibraryWithoutThePlayersMarkIsNeverLoaded) {
    automation::ComponentRegistry::unregisterClass(kUnmarkedProgId);
    ASSERT_TRUE(QFile::exists(fixtureLibrary("unmarked")));
    EXPECT_FALSE(RegisterComponentFile(fixtureLibrary("unmarked")));
    // Its load-time initialiser would have registered the class.
    EXPECT_FALSE(automation::ComponentRegistry::isRegistered(kUnmarkedProgId));
}

TEST_F(ControlLibraryRegistrationTest, TheStartUpSkipsLinksOutOfTheFolderAndAnythingButFiles) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    game.makeFolder("RADuzi\\Folder.ocx");
    game.makeFolder("RADuzi");
    ASSERT_TRUE(QFile::link(fixtureLibrary("registers"), game.path("RADuzi\\Outside.ocx")));
    sys::invalidatePathCache(game.path("RADuzi\\Outside.ocx"));
    game.writeGeneral();

    EXPECT_TRUE(InitializeProject());
    EXPECT_FALSE(automation::ComponentRegistry::isRegistered(kProgId));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ControlLibraryRegistrationTest, TheStartUpSkipsARADuziFolderThatLeadsOutOfTheGame) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    fixture::GameFolderBuilder elsewhere;
    elsewhere.writeBytes("Libraries\\Panorama.ocx", fixtureBytes("registers"));
    ASSERT_TRUE(QFile::link(elsewhere.path("Libraries"), game.path("RADuzi")));
    sys::invalidatePathCache(game.path("RADuzi"));
    game.writeGeneral();

    EXPECT_TRUE(InitializeProject());
    EXPECT_FALSE(automation::ComponentRegistry::isRegistered(kProgId));
}

// The reader finds what the fixture's source exports: the entry as a function
// and the mark as an int of value 1.
TEST(ElfExportsTest, ReadsTheEntryAndTheMarkOfALibrary) {
    const auto exports = sys::readElfExports(fixtureLibrary("registers"));
    ASSERT_TRUE(exports.has_value());
    ASSERT_TRUE(exports->contains("DllRegisterServer"));
    EXPECT_TRUE(exports->at("DllRegisterServer").function);
    ASSERT_TRUE(exports->contains("player_control_library"));
    const sys::ElfExport &mark = exports->at("player_control_library");
    EXPECT_FALSE(mark.function);
    const int one = 1;
    EXPECT_EQ(mark.initialBytes.left(sizeof one),
              QByteArray(reinterpret_cast<const char *>(&one), sizeof one));
    EXPECT_FALSE(sys::readElfExports(fixtureLibrary("unmarked"))->contains("player_control_library"));
}

TEST(ElfExportsTest, RefusesFilesThatAreNoLibraryForThisMachine) {
    const QByteArray library = fixtureBytes("registers");
    ASSERT_GT(library.size(), 64);
    auto changedAt = [&](qsizetype offset, char value) {
        QByteArray copy = library;
        copy[offset] = value;
        return copy;
    };
    struct Case {
        const char *name;
        QByteArray image;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"a Windows library", QByteArray("MZ\x90\x00", 4) + QByteArray(500, '\x01')},
        {"header cut short", library.left(40)},
        {"another word size", changedAt(4, 1)},                         // EI_CLASS: 32-bit
        {"another byte order", changedAt(5, 2)},                        // EI_DATA: big-endian
        {"a program, not a library", changedAt(16, 2)},                 // e_type: ET_EXEC
        {"another processor", changedAt(18, char(library[18] ^ 0x7f))}, // e_machine
    };
    for (const Case &c : cases)
        EXPECT_FALSE(sys::readElfExports(c.image).has_value()) << c.name;
}

// Any cut of a library is read without reading past its end: nothing, or
// fewer exports, and never the mark from bytes the file does not hold.
TEST(ElfExportsTest, TruncatedLibrariesAreReadSafely) {
    const QByteArray library = fixtureBytes("registers");
    for (qsizetype size = 0; size < library.size(); size += 61) {
        const QByteArray cut = library.left(size);
        const auto exports = sys::readElfExports(cut);
        if (exports && exports->contains("player_control_library"))
            EXPECT_GE(exports->at("player_control_library").initialBytes.size(), qsizetype(sizeof(int)))
                << size;
    }
}

} // namespace
