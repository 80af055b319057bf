#include "WelcomeFixture.h"

#include "automation/VbError.h"
#include "forms/MessageBox.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

namespace {

const QString kSummary = QStringLiteral(" Error loading project information.");

class StartupSequenceTest : public WelcomeTest {};

// An empty Config\General is one failure and one box, naming the file; the
// setting that needs the project's name is not reported again.
TEST_F(StartupSequenceTest, AnEmptyProjectInformationFileGivesOneBox) {
    game.writeBytes("Config\\General", "");
    frmWelcome &w = load();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt,
              errorBoxText(kSummary + " File '" + game.path("Config/General") + "': Input past end of file"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StartupSequenceTest, MissingProjectInformationEndsTheProgram) {
    frmWelcome &w = load();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "The following file is missing: " + game.path("Config/General"));
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbExclamation);
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_TRUE(w.Unloaded());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(startHandovers, 0);
    // The display mode was saved, and never changed.
    EXPECT_GT(SavedDisplayWidth, 0);
    EXPECT_TRUE(modeChanges.empty());
}

TEST_F(StartupSequenceTest, ShowsTheWelcomeScreenOrStartsAtOnce) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "shown");
        startHandovers = 0;
        general.SkipWelcomeScreen = skip;
        frmWelcome &w = loadWithGeneral();
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(w.isVisible(), !skip);
        EXPECT_EQ(startHandovers, skip ? 1 : 0);
        EXPECT_FALSE(w.Unloaded());
        // A skipped welcome screen never changes the display resolution.
        EXPECT_TRUE(modeChanges.empty());
        EXPECT_EQ(setting("Path"), ProjectFolders.ProgramFolder);
    }
    EXPECT_EQ(ProjectFolders.ProgramFolder, game.folder());
    EXPECT_EQ(ProjectFolders.FramesFolder, game.folder() + "Frames\\");
}

// Every start leaves the program folder in the setting "Path"; a store that
// already holds it keeps its file as it is, unwritten.
TEST_F(StartupSequenceTest, TheProgramFolderIsWrittenWhereTheStoreHoldsAnother) {
    struct Case {
        const char *name;
        QString stored; // "" leaves the setting absent
        bool rewritten;
    };
    const QString folder = game.folder();
    const Case cases[] = {
        {"absent", "", true},
        {"another folder", "/elsewhere/", true},
        {"another letter case", folder.toUpper(), true},
        {"the same folder", folder, false},
    };
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        general.ProjectName = uniqueProjectName() + QString::fromLatin1(c.name).replace(' ', '_');
        // Another value beside it, so that the file exists in every case.
        sys::saveSetting("Software", general.ProjectName, "ChangeResolution", "1");
        if (!c.stored.isEmpty()) sys::saveSetting("Software", general.ProjectName, "Path", c.stored);
        {
            QFile store(sys::userSettingsFile());
            ASSERT_TRUE(store.open(QIODevice::ReadWrite));
            ASSERT_TRUE(store.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        loadWithGeneral();
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(setting("Path"), folder);
        EXPECT_EQ(QFileInfo(sys::userSettingsFile()).lastModified() != longAgo, c.rewritten);
    }
}

TEST_F(StartupSequenceTest, ProgramFolderInTheRoot) {
    ClearProjectFolders();
    SetProjectFolders("/");
    EXPECT_EQ(ProjectFolders.ProgramFolder, "/");
    EXPECT_EQ(ProjectFolders.RADuziFolder, "/RADuzi\\");
    // Computed once: a later call keeps the program folder.
    SetProjectFolders("/elsewhere");
    EXPECT_EQ(ProjectFolders.ConfigFolder, "/Config\\");
}

TEST_F(StartupSequenceTest, FailingStepsAreSummedUpInOneBox) {
    struct Case {
        const char *name;
        QString projectName;
        QString changeResolution; // "" leaves the setting absent
        bool summary;
        Qt::CheckState box;
    };
    const Case cases[] = {
        {"absent setting", "Absent", "", false, Qt::Checked},
        {"unticked", "Unticked", "0", false, Qt::Unchecked},
        {"greyed", "Greyed", "2", false, Qt::PartiallyChecked},
        {"not a number", "NotANumber", "yes", true, Qt::Checked},
        {"out of range", "OutOfRange", "5", true, Qt::Checked},
        // Without a project name nothing is read, and the settings store
        // refuses the program folder.
        {"no project name", "", "", true, Qt::Checked},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        general.ProjectName = c.projectName;
        if (!c.changeResolution.isEmpty())
            sys::saveSetting("Software", c.projectName, "ChangeResolution", c.changeResolution);
        frmWelcome &w = loadWithGeneral();
        ASSERT_EQ(boxes.count(), c.summary ? 1 : 0);
        if (c.summary) EXPECT_EQ(boxes.last().prompt, errorBoxText(kSummary));
        EXPECT_EQ(w.chkResolution->checkState(), c.box);
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(StartupSequenceTest, ControlLibrariesThatAreNoLibrariesAreSkippedQuietly) {
    game.writeBytes("RADuzi\\Windows.ocx", QByteArray("MZ\x90\x00\x03", 5) + QByteArray(200, '\0'));
    game.writeBytes("RADuzi\\Empty.ocx", "");
    game.writeBytes("RADuzi\\Upper.OCX", "not even looked at");
    frmWelcome &w = loadWithGeneral();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(StartupSequenceTest, Buttons) {
    general.ProjectResolutionIndex = 0; // the offscreen desktop is larger
    frmWelcome &w = loadWithGeneral();
    ASSERT_FALSE(w.chkResolution->isHidden());

    w.ClickButton(1);
    EXPECT_EQ(loadHandovers, 1);
    w.ClickButton(7);
    EXPECT_EQ(startHandovers, 0);

    click(w.lblButton[0]);
    EXPECT_EQ(startHandovers, 1);
    ASSERT_EQ(modeChanges.size(), 1u);
    EXPECT_EQ(modeChanges[0], std::make_pair(640, 480));
    EXPECT_FALSE(w.isVisible());

    // Unticked, the offer changes nothing.
    w.chkResolution->setCheckState(Qt::Unchecked);
    w.ClickButton(0);
    EXPECT_EQ(modeChanges.size(), 1u);

    StartNewGameHandover = [](frmWelcome &) {
        throw automation::VbError(automation::errc::kInvalidProcedureCall);
    };
    w.ClickButton(0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt,
              errorBoxText(" Error loading the main program window. Try restarting the program. "
                           "Invalid procedure call or argument"));
    EXPECT_FALSE(w.Unloaded());

    w.ClickButton(2);
    EXPECT_TRUE(w.Unloaded());
}

TEST_F(StartupSequenceTest, ResolutionOfTheSavedDesktop) {
    struct Case {
        int32_t width, height;
        int16_t index;
        bool current;
    };
    const Case cases[] = {{640, 480, 0, true},    {800, 600, 1, true},  {1024, 768, 2, true},
                          {800, 600, 0, false},   {800, 800, 1, false}, {1024, 600, 2, false},
                          {1280, 1024, 2, false}, {640, 480, 3, false}};
    for (const Case &c : cases) {
        SavedDisplayWidth = c.width;
        SavedDisplayHeight = c.height;
        ProjectInformation.ProjectResolutionIndex = c.index;
        EXPECT_EQ(IsProjectResolutionCurrent(), c.current) << c.width << "x" << c.height << " " << c.index;
    }
}

TEST_F(StartupSequenceTest, ModeChangeByIndexComparesTheWidthOnly) {
    const int32_t desktop = GetDesktopWidth();
    ASSERT_EQ(desktop, 800) << "the offscreen desktop";
    for (const int16_t index : {0, 1, 2, 3, 4})
        ChangeResolutionByIndex(index);
    // 800 x 600 is skipped because the desktop is 800 wide, whatever its height.
    const std::vector<std::pair<int32_t, int32_t>> expected{{640, 480}, {1024, 768}};
    EXPECT_EQ(modeChanges, expected);

    DisplayModeChanger = [](int32_t, int32_t) {
        throw automation::VbError(automation::errc::kInvalidProcedureCall);
    };
    ChangeResolutionByIndex(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt,
              errorBoxText(" Error changing display resolution. Invalid procedure call or argument"));
}

TEST_F(StartupSequenceTest, EscapeEndsTheProgram) {
    frmWelcome &w = loadWithGeneral();
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&w, &other);
    EXPECT_FALSE(w.Unloaded());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    EXPECT_TRUE(w.Unloaded());
    EXPECT_FALSE(w.isVisible());
}

} // namespace
