#include "StartupFixture.h"

#include "scripting/ControlLibraryRegistration.h"
#include "startup/ProjectInitialization.h"

#include "automation/ComponentRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

namespace {

using namespace std::chrono_literals;

// The fixture libraries are built beside the test program.
QString fixtureLibrary(const char *kind) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/FixtureControl_%1.ocx").arg(kind);
}

const QString kProgId = QStringLiteral("FixtureControl.Registered");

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

} // namespace
