/*
 * Tests the scripting object that game scripts know as "Action", by running real script text in a
 * game built for the test. The builder writes project files and variable lists to disk, the game
 * is reset where it must read them again, and the script then goes through ExecuteVBScript.
 * Answers come back through the variant variable Result, while side effects are read from the
 * game's own fields, from the disk and from the recorded message boxes in `boxes`. ExecuteVBScript
 * returns true when the script failed, so the tests expect false for a good run. Box counts
 * accumulate within a test until `boxes` is cleared, which makes the order of calls and clears
 * matter.
 */
#include "EngineTestGame.h"

#include "automation/Variant.h"
#include "common/VariantCollection.h"
#include "engine/FrameOpening.h"
#include "engine/GameInput.h"
#include "forms/ControlArray.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/SavedGamesFolder.h"
#include "system/PathResolver.h"
#include "system/ShellOpen.h"
#include "system/UserSettingsStore.h"
#include "vbscript/ScriptControl.h"

#include "forms/ImageControl.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Fixture with two game variables: Counter in the plain list and Result in the variant list. It
// turns a script expression into a C++ value by letting the script assign it to Result and reading
// that variable afterwards.
class ScriptingObjectTest : public EngineTest {
protected:
    // The variable lists have to be on disk before resetGame, which makes the game take them up.
    // The boxes are cleared last so that nothing shown during set-up counts in a test.
    void SetUp() override {
        EngineTest::SetUp();
        builder->writeVariables({"Counter"}, {"Result"});
        builder->makeFolder("External");
        resetGame();
        boxes->clear();
    }
    Game &g() { return game(); }
    // Runs `statements` and returns what they left in the variant variable
    // Result; a failed run fails the test.
    automation::Variant run(const QString &statements) {
        // Emptied first, so a script that never assigns Result cannot pass on the value of an
        // earlier run. It also lets scripts append to Result.Value in a loop, starting from an
        // empty text.
        result() = automation::Variant();
        // EXPECT and not ASSERT: the fatal form returns without a value and cannot stand in a
        // function that returns one. A failed run is therefore recorded and the test goes on.
        EXPECT_FALSE(g().ExecuteVBScript(statements)) << statements.toStdString();
        return result();
    }
    // The expression is pasted into the script as it stands, so quotes inside it must already be
    // written the script's way. The assignment has no Set, which is why tests of members that
    // return objects ask for TypeName instead of the object.
    QString eval(const QString &expression) { return run("Result.Value = " + expression).toString(); }
    // Found by position, not by name: a test that writes its own variable lists must keep Result
    // first among the variant ones, or run() would read another variable.
    automation::Variant &result() { return g().VariablesVariant().Item(1).Value; }
};

// All rows run in one game, one after the other, so their order is part of the test.
// PictureBoxObject(3) is loaded before it is unloaded, "Key" is added before it is removed, and
// StopEverything comes last because it ends the game's activity.
TEST_F(ScriptingObjectTest, EveryMemberAnswersScriptsWithItsResultType) {
    writeColourFrame("Start");
    g().OpenFrame("Start", false, 0, 0);
    // The item AddItem gives.
    builder->writeValues("Areas\\Key.obj", {"Key.bmp"});
    builder->writePicture("Areas\\Key.bmp", QSize(32, 32), Qt::yellow);
    // The same file that the SaveAPicture row names relative to the game folder. It is checked at
    // the end, since that row is a statement and gives no result to compare.
    const QString picture = builder->folder() + "External/shot.bmp";
    struct Case {
        const char *call; // an expression, or a statement when type is ""
        const char *type; // the TypeName of its result
    } cases[] = {
        {"Action.sFrameToLoad", "String"},
        {"Action.iHotspotNumber", "Integer"},
        {"Action.dTransitionDuration", "Double"},
        {"Action.iTransitionNumber", "Integer"},
        {"Action.bStopGame", "Boolean"},
        {"Action.bPopupLoadGame", "Boolean"},
        {"Action.bPopupSaveGame", "Boolean"},
        {"Action.PopupSaveGame", ""},
        {"Action.PopupLoadGame", ""},
        {"Action.GoToFrame \"Start\", 1.5, 3", ""},
        {"Action.ResetRemovedHotspots", ""},
        {"Action.ResetModule", ""},
        {"Action.Message \"Hello\"", ""},
        {"Action.AddItem \"Key\", True", ""},
        {"Action.SendEmail \"\"", ""},
        {"Action.OpenURL \"\"", ""},
        {"Action.OpenFile \"\"", ""},
        {"Action.OpenExeFileAndWait \"\"", ""},
        {"Action.LoadAPicture BackgroundObject, \"\"", ""},
        {"Action.LoadGraphicFile(\"\")", "Picture"},
        {"Action.GetHotspotNumber", "Integer"},
        {"Action.GetPath(3)", "String"},
        {"Action.HideInventoryButton", ""},
        {"Action.ShowInventoryButton", ""},
        {"Action.GetClickPositionX", "Integer"},
        {"Action.GetClickPositionY", "Integer"},
        {"Action.GetTransitionsStatus", "Boolean"},
        {"Action.GetEffectsStatus", "Boolean"},
        {"Action.GetFullScreenStatus", "Boolean"},
        {"Action.InvertTransitionsStatus", ""},
        {"Action.InvertEffectsStatus", ""},
        {"Action.InvertFullScreenStatus", ""},
        {"Action.DisableRightClick", ""},
        {"Action.EnableRightClick", ""},
        {"Action.RemoveAllItems", ""},
        {"Action.RemoveItem \"Key\", True", ""},
        {"Action.CreateObject \"Scripting.FileSystemObject\"", ""},
        {"Action.LoadControl(PictureBoxObject(3))", "Boolean"},
        {"Action.UnloadControl(PictureBoxObject(3))", "Boolean"},
        {"Action.GetQZVersion", "String"},
        {"Action.ChangeDisplayResolution 0", ""},
        {"Action.ChangeDisplayResolutionOnLoadGame 0", ""},
        {"Action.GetDisplayResolutionX", "Long"},
        {"Action.GetDisplayResolutionY", "Long"},
        {"Action.GetProjectWidth", "Integer"},
        {"Action.GetProjectHeight", "Integer"},
        {"Action.GetProjectName", "String"},
        {"Action.GetProjectTitle", "String"},
        {"Action.GetNumberOfFrames", "Integer"},
        {"Action.IsRunningFromEditor", "Boolean"},
        {"Action.AllowControlsReferencesNextTime", ""},
        {"Action.DoNotAllowControlsReferencesNextTime", ""},
        {"Action.GetCurrentFrameName", "String"},
        {"Action.GetMergedHotspotIndex", "Integer"},
        {"Action.GetMergedTextIndex", "Integer"},
        {"Action.Quit", "Empty"},
        {"Action.CreateTimedEvent(2, \"x = 1\", False)", "Integer"},
        {"Action.RemoveTimedEvent 1", ""},
        {"Action.SaveParameter \"Level\", 3", ""},
        {"Action.LoadParameter(\"Level\", 0)", "String"},
        {"Action.ChangeDefaultCursor \"default\"", ""},
        {"Action.ReadINI(\"game.ini\", \"S\", \"K\")", "String"},
        {"Action.WriteINI(\"game.ini\", \"S\", \"K\", 5)", "Integer"},
        {"Action.DDir(\"*.none\")", "String"},
        {"Action.AddComponent \"Some.Control\", \"thing\"", ""},
        {"Action.RemoveComponent \"thing\"", ""},
        {"Action.Component(\"thing\")", "Nothing"},
        {"Action.DoesComponentExist(\"thing\")", "Boolean"},
        {"Action.InterceptComponentEvents \"thing\"", ""},
        {"Action.IsComponentInstalled(\"Some.Control\")", "Boolean"},
        {"Action.NO_FILE_SELECTED", "String"},
        {"Action.GetVariableReferenceFromName(\"counter\")", "ClassVariable"},
        {"Action.DOUBLEQUOTES", "String"},
        {"Action.NEWLINE", "String"},
        {"Action.ConvertQuotesIntoDoubleQuotes(\"a\")", "String"},
        {"Action.ConvertToNumber(\"12abc\")", "Double"},
        {"Action.GetEncryptedFileName(\"a.jpg\")", "String"},
        {"Action.RefreshWindow", ""},
        {"Action.QuitDialogue", ""},
        {"Action.UpdateHotspotsState", ""},
        {"Action.DoComponentsEvents", ""},
        {"Action.CaptureFrame BackgroundObject, True", ""},
        {"Action.SaveAPicture BackgroundObject, \"External\\shot.bmp\"", ""},
        {"Action.SimulateHotspotClick 1", ""},
        {"Action.ShowMenu", ""},
        {"Action.HideMenu", ""},
        {"Action.SetTransitionDestination BackgroundObject", ""},
        {"Action.StopEverything", ""},
    };
    int methods = 0;
    for (const Case &c : cases) {
        const QString type = QString::fromUtf8(c.type);
        // Statements run as they are, and only a failing script is an error for them. A member
        // without a result can also be tested as an expression: Quit is called inside TypeName and
        // has to give "Empty".
        if (type.isEmpty())
            run(QString::fromUtf8(c.call));
        else
            EXPECT_EQ(eval(QStringLiteral("TypeName(") + c.call + ")"), type) << c.call;
        ++methods;
    }
    // Guards the table against a lost row: the first 7 rows are the object's fields, the other 81
    // its methods and constants. Adding or removing a member means changing this sum too.
    EXPECT_EQ(methods, 7 + 81);
    // Only the refused CreateObject and the three component members that
    // find no such control or component speak.
    ASSERT_EQ(boxes->count(), 4);
    // Boxes are kept in the order they appeared, and the CreateObject row stands before the
    // component rows, so its box is the first.
    EXPECT_EQ(boxes->boxes().at(0).title, "Unavailable Function");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(boxes->boxes().at(std::size_t(n)).title, UiStrings[UiText::kErrorTitle]);
    // Set by the last row, StopEverything.
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(QFile::exists(picture));
}

TEST_F(ScriptingObjectTest, MembersAreAlsoBareGlobalNames) {
    // The slash separates the two values, so the carriage return and line feed of NEWLINE stay
    // visible at the end of the expected text.
    EXPECT_EQ(eval("GetQZVersion & \"/\" & NEWLINE"), "Version 4.7.1/\r\n");
    // GoToFrame only notes the wish in the scripting object; the frame is not opened here, so the
    // field can be read after the script has ended.
    run("GoToFrame \"Hall\"");
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "Hall");
}

// Left-out arguments count as 0, and a second GoToFrame in the same script replaces the whole
// request of the first: "Cellar" leaves no trace in the last row.
TEST_F(ScriptingObjectTest, GoToFrameLeavesItsRequestAndClearsTheHotspotNumber) {
    struct Case {
        const char *call;
        double duration;
        int number;
    } cases[] = {
        {"GoToFrame \"Hall\"", 0, 0},
        {"GoToFrame \"Hall\", 2", 2, 0},
        {"GoToFrame \"Hall\", 1.5, 7", 1.5, 7},
        {"GoToFrame \"Cellar\" : GoToFrame \"Hall\", 1.5, 7", 1.5, 7},
    };
    for (const Case &c : cases) {
        // After the reset the transition number is 1, not 0. The rows that expect 0 therefore
        // prove that GoToFrame stores its default and does not merely leave the field alone.
        g().VBScriptAction.ResetModule();
        // ResetModule does not touch this field, so it is set by hand for every row. Starting from
        // 4, the "0" read back can only come from GoToFrame.
        g().VBScriptAction.iHotspotNumber = 4;
        run(QString::fromUtf8(c.call) + " : Result.Value = GetHotspotNumber");
        EXPECT_EQ(result().toString(), "0") << c.call;
        EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "Hall") << c.call;
        EXPECT_EQ(g().VBScriptAction.dTransitionDuration, c.duration) << c.call;
        EXPECT_EQ(g().VBScriptAction.iTransitionNumber, c.number) << c.call;
    }
}

TEST_F(ScriptingObjectTest, ResetModuleClearsTheRequestsButKeepsTheHotspotNumber) {
    // The hotspot number is assigned after GoToFrame, which would set it back to 0. The transition
    // number 2 differs from the reset value 1, so the reset is visible in that field as well.
    run("GoToFrame \"Hall\", 1, 2 : Quit : PopupLoadGame : PopupSaveGame : iHotspotNumber = 5 : ResetModule");
    const VBScriptActionModule &a = g().VBScriptAction;
    EXPECT_EQ(a.sFrameToLoad, "");
    EXPECT_EQ(a.dTransitionDuration, 0);
    EXPECT_EQ(a.iTransitionNumber, 1);
    EXPECT_FALSE(a.bStopGame || a.bPopupLoadGame || a.bPopupSaveGame);
    EXPECT_EQ(a.iHotspotNumber, 5);
}

TEST_F(ScriptingObjectTest, GetPathNamesTheProjectFolders) {
    const ProjectFoldersRecord &f = ProjectFolders;
    // Every folder with its trailing backslash, the program folder's too.
    const QString program = f.ProgramFolder.chopped(1) + "\\";
    // The index is the argument of GetPath. Two folders answer to two numbers each: the program
    // folder to 0 and 1, the External folder to 2 and 8.
    const QString cases[] = {program,         program,        f.ExternalFolder,   f.ConfigFolder,
                             f.AreasFolder,   f.FramesFolder, f.FramesDataFolder, f.IconsFolder,
                             f.ExternalFolder};
    for (int n = 0; n <= 8; ++n) {
        EXPECT_EQ(eval(QStringLiteral("GetPath(%1)").arg(n)), cases[n]) << n;
        EXPECT_TRUE(cases[n].endsWith("\\")) << n;
    }
    // A number below the range gives the External folder, while a call without an argument gives
    // the program folder, as 0 does.
    EXPECT_EQ(eval("GetPath(-1)"), f.ExternalFolder);
    EXPECT_EQ(eval("GetPath()"), program);
    EXPECT_TRUE(f.ExternalFolder.endsWith("External\\"));
}

TEST_F(ScriptingObjectTest, FileMembersTakeWhatGetPathReturnsJoinedWithNames) {
    // Settings files in the program folder and below it, with either separator.
    run("WriteINI GetPath(0) & \"root.ini\", \"S\", \"K\", \"top\"");
    // Written through GetPath(1) and a subfolder, then read below through GetPath(3), the Config
    // folder itself. Both spellings must lead to the same file.
    run("WriteINI GetPath(1) & \"Config\\extra.ini\", \"S\", \"K\", \"back\"");
    run("WriteINI GetPath() & \"Config/other.ini\", \"S\", \"K\", \"forward\"");
    run("WriteINI GetPath(2) & \"saved.ini\", \"S\", \"K\", \"external\"");
    EXPECT_TRUE(QFile::exists(builder->folder() + "root.ini"));
    EXPECT_TRUE(QFile::exists(builder->folder() + "Config/extra.ini"));
    EXPECT_TRUE(QFile::exists(builder->folder() + "Config/other.ini"));
    EXPECT_TRUE(QFile::exists(builder->folder() + "External/saved.ini"));
    EXPECT_EQ(eval("ReadINI(GetPath(0) & \"root.ini\", \"S\", \"K\")"), "top");
    EXPECT_EQ(eval("ReadINI(GetPath(3) & \"extra.ini\", \"S\", \"K\")"), "back");
    // The file was written as "Config/other.ini". Reading it with a backslash and other letter
    // case shows that names are matched as on Windows, even on a file system that tells the cases
    // apart.
    EXPECT_EQ(eval("ReadINI(GetPath(0) & \"config\\OTHER.ini\", \"S\", \"K\")"), "forward");
    // A bare name is looked up in the External folder, so it finds the file written through
    // GetPath(2).
    EXPECT_EQ(eval("ReadINI(\"saved.ini\", \"S\", \"K\")"), "external");
    // A name with a NUL names no file: nothing is written under its first part.
    run("WriteINI GetPath(0) & \"cut\" & Chr(0) & \".ini\", \"S\", \"K\", \"lost\"");
    // A file function that takes the name as a C string would stop at the NUL and create "cut".
    // That is the file looked for.
    EXPECT_FALSE(QFile::exists(builder->folder() + "cut"));
    // Folder listings and pictures.
    EXPECT_EQ(eval("DDir(GetPath(0) & \"*.ini\")"), "root.ini");
    builder->writePicture("Areas\\Key.bmp", QSize(32, 32), Qt::yellow);
    // The same picture by full path, by a path with forward slashes and by its bare name, which is
    // looked up in the Areas folder.
    EXPECT_EQ(eval("TypeName(LoadGraphicFile(GetPath(4) & \"Key.bmp\"))"), "Picture");
    EXPECT_EQ(eval("TypeName(LoadGraphicFile(GetPath(0) & \"Areas/Key.bmp\"))"), "Picture");
    EXPECT_EQ(eval("TypeName(LoadGraphicFile(\"Key.bmp\"))"), "Picture");
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ScriptingObjectTest, ConvertToNumberReadsTheLeadingNumberAsTheBasicRuntimeDoes) {
    // Blanks are dropped before reading, so "1 2" is 12, and the first character that does not fit
    // ends the number, so "1.2.3" is 1.2. Hexadecimal numbers of up to four digits are signed
    // 16-bit values: &HFFFF is -1, while &H10000 needs more bits and stays 65536. D marks an
    // exponent just as E does, and text without a leading number gives 0.
    struct Case {
        const char *text;
        double number;
    } cases[] = {
        {"1 2", 12},   {"&H1F", 31},       {"&HFFFF", -1}, {"&H10000", 65536}, {"&O17", 15},
        {"1D3", 1000}, {"1e-2", 0.01},     {"", 0},        {"-.5x", -0.5},     {"12abc", 12},
        {"abc", 0},    {" - 4 . 5", -4.5}, {"1.2.3", 1.2},
    };
    for (const Case &c : cases) {
        run(QStringLiteral("Result.Value = ConvertToNumber(\"%1\")").arg(c.text));
        EXPECT_DOUBLE_EQ(result().toDouble(), c.number) << c.text;
    }
}

TEST_F(ScriptingObjectTest, TextHelpers) {
    EXPECT_EQ(eval("ConvertQuotesIntoDoubleQuotes(\"plain\")"), "plain");
    // DOUBLEQUOTES is a single quote character, and doubling it gives the two expected here.
    EXPECT_EQ(eval("ConvertQuotesIntoDoubleQuotes(DOUBLEQUOTES)"), "\"\"");
    EXPECT_EQ(eval("NO_FILE_SELECTED"), "");
    // The test creates no such picture, and the name comes back unchanged.
    EXPECT_EQ(eval("GetEncryptedFileName(\"Areas\\none.jpg\")"), "Areas\\none.jpg");
}

TEST_F(ScriptingObjectTest, ReadAndWriteSettingsFilesOfTheExternalFolder) {
    // A missing file reads as an empty text, and the next check makes sure that reading did not
    // create it.
    EXPECT_EQ(eval("ReadINI(\"save.ini\", \"Game\", \"Level\")"), "");
    EXPECT_FALSE(QFile::exists(builder->path("External\\save.ini")));
    // The result 0 does not prove that anything was written: the call with an empty file name
    // further down gives 0 too. Each write that matters is therefore read back.
    EXPECT_EQ(eval("WriteINI(\"save.ini\", \"Game\", \"Level\", 3)"), "0");
    EXPECT_EQ(eval("ReadINI(\"save.ini\", \"Game\", \"Level\")"), "3");
    // Section and key are found whatever their letter case.
    EXPECT_EQ(eval("ReadINI(\"save.ini\", \"game\", \"LEVEL\")"), "3");
    EXPECT_EQ(eval("ReadINI(\"save.ini\", \"Game\", \"Other\")"), "");
    // A title with a backslash is a path of its own.
    EXPECT_EQ(eval("WriteINI(\"Config\\More\", \"General\", \"Extra\", \"x y\")"), "0");
    EXPECT_EQ(eval("ReadINI(\"Config\\More\", \"General\", \"Extra\")"), "x y");
    // Empty names do nothing.
    EXPECT_EQ(eval("WriteINI(\"\", \"Game\", \"Level\", 3)"), "0");
    EXPECT_EQ(eval("ReadINI(\"save.ini\", \"\", \"Level\")"), "");
}

TEST_F(ScriptingObjectTest, DDirListsLikeTheBasicRuntimesDir) {
    builder->writeText("External\\b.TXT", "x");
    builder->writeText("External\\a.txt", "x");
    builder->writeText("External\\c.dat", "x");
    builder->makeFolder("External\\Sub");
    // The files were made after the game was set up. Dropping the remembered paths makes the next
    // lookup see them.
    sys::clearPathCache();
    // The steps depend on each other: DDir with a pattern starts a listing and DDir() gives the
    // next name of the listing started last. The pattern ignores case, so "*.txt" also finds
    // "b.TXT". The attribute 16 adds folders to the files, with "." and ".." first. That listing
    // is left before its end, which a new pattern permits.
    struct Step {
        const char *call;
        const char *name;
    } steps[] = {
        {"DDir(\"External\\*.txt\")", "a.txt"},
        {"DDir()", "b.TXT"},
        {"DDir()", ""},
        {"DDir(\"External\\?.DAT\")", "c.dat"},
        {"DDir(\"External\\\", 16)", "."},
        {"DDir()", ".."},
        {"DDir()", "Sub"},
        {"DDir()", "a.txt"},
        {"DDir(\"External\\*.none\")", ""},
    };
    for (const Step &s : steps)
        EXPECT_EQ(eval(s.call), s.name) << s.call;
    // Once the listing gave its "", a further call fails with 5.
    EXPECT_TRUE(g().ExecuteVBScript("Result.Value = DDir()"));
    EXPECT_TRUE(boxes->last().prompt.contains("Invalid procedure call or argument"));
}

TEST_F(ScriptingObjectTest, ParametersPersistAndDefaultToTheirText) {
    struct Case {
        const char *value;
        const char *text;
    } cases[] = {{"5", "5"}, {"2.5", "2.5"}, {"True", "True"}, {"\"word\"", "word"}, {"Empty", ""}};
    // Each row asks for a name of its own that was never saved, so the default comes back. It
    // arrives as a String whatever its type was: 2.5 gives "String:2.5". The first arg() fills
    // both places of %1 with the row number, the second fills both places of %2 with the value.
    for (const Case &c : cases)
        EXPECT_EQ(
            eval(QStringLiteral(
                     "TypeName(LoadParameter(\"never%1\", %2)) & \":\" & LoadParameter(\"never%1\", %2)")
                     .arg(&c - cases)
                     .arg(c.value)),
            QStringLiteral("String:") + c.text)
            << c.value;
    run("SaveParameter \"Level/1\", 42");
    // A slash may be part of a parameter's name, and the name is found again in any letter case.
    EXPECT_EQ(eval("LoadParameter(\"Level/1\", 0)"), "42");
    EXPECT_EQ(eval("LoadParameter(\"level/1\", 0)"), "42");
    EXPECT_EQ(boxes->count(), 0);
    // A value without a text form is refused with the member's box.
    run("SaveParameter \"Broken\", Null");
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(errorSentences().last().startsWith(" Unable to save the parameter named \"Broken\". "));
}

TEST_F(ScriptingObjectTest, ParametersAreBoundedPerValueAndPerGame) {
    // The store is shared by every game and outlives the run: start and end
    // with an empty one.
    QFile::remove(sys::userSettingsFile());
    const QString refused = QStringLiteral(" Unable to save the parameter named \"%1\". Out of memory");
    // One value: 64 Ki characters are kept, one more is refused and the old
    // value stays.
    run("SaveParameter \"Long\", String(65536, \"x\")");
    EXPECT_EQ(eval("Len(LoadParameter(\"Long\", \"\"))"), "65536");
    run("SaveParameter \"Long\", String(65537, \"y\")");
    EXPECT_EQ(errorSentences().join(u'\n').toStdString(), refused.arg("Long").toStdString());
    // The two values differ in their letter, so one character tells whether the old value survived
    // the refused one.
    EXPECT_EQ(eval("Left(LoadParameter(\"Long\", \"\"), 1)"), "x");
    // One game: 1 Mi characters, names included. Beside that value fourteen
    // long ones fit, the fifteenth does not; replacing one still does.
    boxes->clear();
    // 1 Mi is 16 times 65536. "Long" and v1 to v14 take 15 times 65536, or 983040 characters, plus
    // their names. v15 would bring the values alone to 1048576, and the names push the sum over
    // the limit.
    run("For i = 1 To 15: SaveParameter \"v\" & i, String(65536, \"z\"): Next");
    EXPECT_EQ(errorSentences().join(u'\n').toStdString(), refused.arg("v15").toStdString());
    EXPECT_EQ(eval("LoadParameter(\"v15\", \"none\")"), "none");
    // Fits only because the old value of v1 no longer counts: added on top of the fifteen values
    // held, it would exceed the limit just as v15 did.
    run("SaveParameter \"v1\", String(65536, \"w\")");
    EXPECT_EQ(eval("Left(LoadParameter(\"v1\", \"\"), 1)"), "w");
    // One game: 4096 values, however short (4095 stored at once here).
    QFile::remove(sys::userSettingsFile());
    {
        // Written directly into the store, with the group and the underscored lower-case keys
        // under which the scripting object looks for them; if that layout changes, this block must
        // follow. The braces end the QSettings object's life here, so its values are written out
        // before the script runs.
        QSettings store(sys::userSettingsFile(), QSettings::IniFormat);
        store.beginGroup("software/" + ProjectInformation.ProjectName.toLower());
        for (int i = 1; i < 4096; ++i)
            store.setValue("_n" + QString::number(i), i);
    }
    boxes->clear();
    // With 4095 values stored, n4096 takes the last place and n4097 is refused. n1 exists already,
    // so changing it to 7 adds no value and is allowed.
    run("SaveParameter \"n4096\", 4096: SaveParameter \"n4097\", 4097: SaveParameter \"n1\", 7");
    EXPECT_EQ(errorSentences().join(u'\n').toStdString(), refused.arg("n4097").toStdString());
    EXPECT_EQ(eval("LoadParameter(\"n4096\", 0) & \"/\" & LoadParameter(\"n4097\", 0) & \"/\" & "
                   "LoadParameter(\"n1\", 0)"),
              "4096/0/7");
    QFile::remove(sys::userSettingsFile());
}

TEST_F(ScriptingObjectTest, GetVariableReferenceFromNamePrefersTheVariantVariable) {
    // "Twin" stands in both lists to make the name ambiguous. Result stays the first variant
    // variable because the fixture reads it by position.
    builder->writeVariables({"Gold", "Twin"}, {"Result", "Twin"});
    resetGame();
    boxes->clear();
    // The member gives the variable itself and not a copy: assigning to the reference changes what
    // the game reports for Gold. The name is matched in any letter case.
    run("GetVariableReferenceFromName(\"GOLD\").Value = 12");
    EXPECT_EQ(g().GetVariableValue("Gold"), 12);
    EXPECT_EQ(eval("TypeName(GetVariableReferenceFromName(\"twin\"))"), "ClassVariableVariant");
    // An unknown name gives Nothing, and the script goes on.
    EXPECT_EQ(eval("TypeName(GetVariableReferenceFromName(\"nobody\"))"), "Nothing");
}

TEST_F(ScriptingObjectTest, ControlArraysHandOutElementsThatLoadControlCreates) {
    // The first call creates the element and gives True, the second finds it loaded and gives
    // False. Naming an element that is not loaded is no error in itself, otherwise LoadControl
    // could not be handed one.
    EXPECT_EQ(eval("LoadControl(TimerObject(2)) & \"/\" & LoadControl(TimerObject(2))"), "True/False");
    EXPECT_TRUE(g().TimerObject().exists(2));
    run("TimerObject(2).Interval = 250");
    EXPECT_EQ(g().TimerObject()[2].Interval(), 250);
    EXPECT_EQ(eval("LoadControl(PictureBoxObject(4))"), "True");
    // Scripts measure in twips, 15 to the pixel: 150, 300, 1500 and 750 become the rectangle 10,
    // 20, 100, 50.
    run("PictureBoxObject(4).Move 150, 300, 1500, 750");
    const forms::PictureBox &box = g().PicBox()[4];
    EXPECT_EQ(box.geometry(), QRect(10, 20, 100, 50));
    // Element 0 is the template of the array and cannot be unloaded, so the second call gives
    // False.
    EXPECT_EQ(eval("UnloadControl(PictureBoxObject(4)) & \"/\" & UnloadControl(PictureBoxObject(0))"),
              "True/False");
    // For Each walks the loaded elements, the template first.
    run("LoadControl ImageBoxObject(2)\r\nLoadControl ImageBoxObject(5)\r\n"
        "For Each e In ImageBoxObject : Result.Value = Result.Value & e.Index & \",\" : Next");
    EXPECT_EQ(result().toString(), "0,2,5,");
    // An element not loaded fails when used.
    EXPECT_TRUE(g().ExecuteVBScript("x = TimerObject(7).Interval"));
    EXPECT_TRUE(boxes->last().prompt.contains("Control array element '7' doesn't exist"));
}

TEST_F(ScriptingObjectTest, RemoveAllItemsEndsWhenARemovalRemovesNothing) {
    // A count that a script set past the items held: the removal of an item
    // that is not there fails with its own box, and the member reports it
    // once instead of trying for ever.
    g().ObjectsCount = 2;
    run("RemoveAllItems");
    // Put back before the first ASSERT, which would leave the test at once if it failed.
    g().ObjectsCount = 0;
    // One box from the failed removal and one from RemoveAllItems itself. The script still counts
    // as successful, as run() checks.
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(errorSentences().first(), " Unable to remove the item from the inventory.");
    EXPECT_TRUE(errorSentences().last().startsWith(" Error removing all the inventory items. "));
}

TEST_F(ScriptingObjectTest, CreateObjectSpeaksUnlessTheGameAllowsIt) {
    // Only the exact text "1" switches the function on; "01" and "yes" do not. "1" has to stay
    // last, because the check after the loop counts the boxes of the final round.
    for (const char *setting : {"", "0", "01", "yes", "1"}) {
        builder->writeMore({{"AllowCreateObject", setting}});
        boxes->clear();
        run("Action.CreateObject \"Scripting.Dictionary\"");
        EXPECT_EQ(boxes->count(), QString(setting) == "1" ? 0 : 1) << setting;
        if (QString(setting) != "1") {
            // The argument is not looked at when the function is off.
            run("Action.CreateObject Null");
            EXPECT_EQ(boxes->count(), 2) << setting;
        }
    }
    EXPECT_EQ(boxes->count(), 0);
}

// A script reaches the scripting object's CreateObject by the bare name (its
// members are global) or through "Action", and the language's own
// CreateObject from an engine that holds no scripting object, such as the
// event engine after a script reset it. All three answer alike.
TEST_F(ScriptingObjectTest, CreateObjectMakesOnlyTheSafeObjectsAndOnlyWhenTheGameAllowsIt) {
    const QString unavailable =
        "For security reasons, the \"CreateObject\" function is disabled in this version of VBScript.";
    // A blank before the parenthesis keeps the script host from refusing the
    // whole text while the setting is off.
    const QString paths[] = {
        "TypeName(CreateObject (\"%1\"))",
        "TypeName(Action.CreateObject (\"%1\"))",
        "ScriptControl2Object.Eval(\"TypeName(CreateObject (\"\"%1\"\"))\")",
    };
    // Takes the scripting object away from the event engine, so the third path reaches the
    // language's own CreateObject.
    g().ScriptControl2->Reset();
    for (const QString &path : paths) {
        // Written without resetting the game: the setting takes effect with the next call.
        builder->writeMore({{"AllowCreateObject", "0"}});
        boxes->clear();
        // While the function is off, a call shows the box and gives Empty, and the script runs on.
        EXPECT_EQ(eval(path.arg("Scripting.Dictionary")), "Empty") << path.toStdString();
        ASSERT_EQ(boxes->count(), 1) << path.toStdString();
        EXPECT_EQ(boxes->last().prompt, unavailable);
        EXPECT_EQ(boxes->last().title, "Unavailable Function");
        EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbOKOnly + forms::vbInformation);

        // With the setting on, a class is either created or refused with error 429, which a script
        // can catch. No box appears in either case, in contrast to the refusal above.
        builder->writeMore({{"AllowCreateObject", "1"}});
        boxes->clear();
        EXPECT_EQ(eval(path.arg("Scripting.Dictionary")), "Dictionary") << path.toStdString();
        EXPECT_EQ(eval(path.arg("vbscript.regexp")), "IRegExp2") << path.toStdString();
        for (const char *refused : {"Scripting.FileSystemObject", "WScript.Shell", "Shell.Application",
                                    "MSScriptControl.ScriptControl"}) {
            // Without On Error Resume Next the error would end the script before Result is
            // assigned. Err.Number carries it out to the test.
            EXPECT_EQ(run("On Error Resume Next : x = " + path.arg(refused) + " : Result.Value = Err.Number")
                          .toString(),
                      "429")
                << path.toStdString() << " " << refused;
        }
        EXPECT_EQ(boxes->count(), 0) << path.toStdString();
    }
}

TEST_F(ScriptingObjectTest, AllowedScriptsKeepTheirValuesInADictionary) {
    builder->writeMore({{"AllowCreateObject", "1"}});
    // The comparison mode is set while the dictionary is still empty, as it cannot be changed once
    // there are keys. With text comparison "KEY" finds "Key", and the keys are walked in the order
    // they were added.
    EXPECT_EQ(run("Set d = CreateObject(\"Scripting.Dictionary\")\r\n"
                  "d.CompareMode = vbTextCompare : d(\"Key\") = 5 : d.Add \"door\", \"open\"\r\n"
                  "For Each k In d : Result.Value = Result.Value & k & \"=\" & d(k) & \";\" : Next\r\n"
                  "Result.Value = Result.Value & d.Exists(\"KEY\") & d.Count")
                  .toString(),
              "Key=5;door=open;True2");
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ScriptingObjectTest, OpenFileTakesTitlesWithoutABackslashFromTheExternalFolder) {
    QStringList opened;
    // Catches the addresses before they reach the desktop and reports success, so no program is
    // started. The handler writes to a local list and is therefore removed before the test can
    // return.
    sys::setShellOpenHandler([&](const QUrl &url) {
        opened << url.toString();
        return true;
    });
    builder->writeText("External\\readme.txt", "x");
    builder->writeText("Config\\notes.txt", "x");
    run("OpenFile \"readme.txt\" : OpenFile \"Config\\notes.txt\" : OpenFile \"\" : OpenURL "
        "\"https://example.org/\" : "
        "SendEmail \"a@example.org\" : "
        "SendEmail \"a@b.c?attach=/etc/passwd&subject=Hi\"");
    sys::setShellOpenHandler({});
    // Six calls but five addresses: OpenFile with an empty name opens nothing and shows no box.
    ASSERT_EQ(opened.size(), 5);
    EXPECT_TRUE(opened[0].endsWith("External/readme.txt")) << opened[0].toStdString();
    EXPECT_TRUE(opened[1].endsWith("Config/notes.txt")) << opened[1].toStdString();
    EXPECT_EQ(opened[2], "https://example.org/");
    EXPECT_EQ(opened[3], "mailto:a@example.org");
    // The mail client gets no file to attach.
    EXPECT_EQ(opened[4], "mailto:a@b.c?subject=Hi");
    // A missing file and an address of another kind get their boxes.
    run("OpenFile \"missing.txt\" : OpenURL \"file:///etc/passwd\"");
    const QStringList sentences = errorSentences();
    ASSERT_EQ(sentences.size(), 2);
    EXPECT_TRUE(sentences[0].startsWith(" Error opening the file titled 'missing.txt'.\n\n"));
    EXPECT_EQ(sentences[1],
              " Error opening the following URL with the default browser:\n\nfile:///etc/passwd");
}

TEST_F(ScriptingObjectTest, SaveAPictureWritesABitmapOfTheBox) {
    builder->writePicture("Areas\\red.bmp", QSize(4, 3), Qt::red);
    // The box has to be loaded before it can take a picture. The picture name is looked up in the
    // Areas folder, while the target is a path below the game folder.
    run("LoadControl PictureBoxObject(1)\r\nLoadAPicture PictureBoxObject(1), \"red.bmp\"\r\n"
        "SaveAPicture PictureBoxObject(1), \"External\\copy.bmp\"");
    // The format is given so that only a real bitmap is accepted, not another format under that
    // extension.
    const QImage copy(builder->path("External\\copy.bmp"), "BMP");
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(copy.pixelColor(0, 0), QColor(Qt::red));
    // Element 2 was never loaded, so using it fails the script.
    EXPECT_TRUE(g().ExecuteVBScript("SaveAPicture PictureBoxObject(2), \"External\\x.bmp\""));
}

} // namespace

namespace {

// Adds small runnable programs to the fixture, to look at the game while a script waits for one of
// them to end.
class OpenExeFileAndWaitTest : public ScriptingObjectTest {
protected:
    // Puts a shell script that ends at once into the External folder. It needs the permission to
    // be executed, and the remembered paths are dropped so that the new file is found.
    void writeProgram(const QString &name) {
        builder->writeText("External\\" + name, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(builder->path("External\\" + name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        sys::clearPathCache();
    }
};

TEST_F(OpenExeFileAndWaitTest, InputIsBlockedWithoutGreyingAndTheFrameTimerComesBack) {
    writeProgram("tool.sh");
    // A minute is far longer than the test takes, so the timer is on but does not fire during it.
    g().Timer1()->setInterval(60000);
    g().Timer1()->setEnabled(true);
    // Each of the last two starts with the value that fails its check. If the code below never ran
    // during the wait, the test would fail and not pass by accident.
    bool pressed = false, enabledMeanwhile = false, timerMeanwhile = true;
    auto previous = g().BackImage->events.MouseDown;
    g().BackImage->events.MouseDown = [&](int, int, float, float) { pressed = true; };
    // A zero timer fires when events are next handled, and that happens while OpenExeFileAndWait
    // is waiting. The code thus sees the game in the middle of the call.
    QTimer::singleShot(0, [&] {
        enabledMeanwhile = g().isEnabled() && g().BackImage->isEnabled();
        timerMeanwhile = g().Timer1()->Enabled();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Sent straight to the background control while the window is still enabled: the press has
        // to be held back by something other than a disabled control.
        QCoreApplication::sendEvent(g().BackImage, &press);
    });
    run("OpenExeFileAndWait \"tool.sh\"");
    // The replacement refers to a local variable, so the old handler returns before the test ends.
    g().BackImage->events.MouseDown = previous;
    EXPECT_TRUE(enabledMeanwhile);
    EXPECT_FALSE(timerMeanwhile);
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(g().Timer1()->Enabled());
    EXPECT_EQ(boxes->count(), 0);
    // The game leaves the test with its frame timer off.
    g().Timer1()->setEnabled(false);
}

TEST_F(OpenExeFileAndWaitTest, AFrameOpenedMeanwhileKeepsItsOwnFrameTimer) {
    writeProgram("tool.sh");
    writeColourFrame("Other");
    g().Timer1()->setInterval(60000);
    g().Timer1()->setEnabled(true);
    // Opens another frame in the middle of the wait. The timer that was running belonged to the
    // frame before, so switching it on again afterwards would run it in "Other", which has none
    // running.
    QTimer::singleShot(0, [&] { g().OpenFrame("Other", false, 0, 0); });
    run("OpenExeFileAndWait \"tool.sh\"");
    EXPECT_EQ(game().CurrentFrameName, "Other");
    EXPECT_FALSE(g().Timer1()->Enabled());
}

TEST_F(OpenExeFileAndWaitTest, AProgramThatCannotStartIsReportedAndTheTimerComesBack) {
    g().Timer1()->setInterval(60000);
    g().Timer1()->setEnabled(true);
    // Even when no program starts, the timer stopped for the wait must be switched on again.
    run("OpenExeFileAndWait \"missing.exe\"");
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(errorSentences().last().startsWith(" Error opening the file titled '"));
    EXPECT_TRUE(g().Timer1()->Enabled());
    g().Timer1()->setEnabled(false);
}

} // namespace

namespace {

TEST_F(ScriptingObjectTest, PicturesOfTheAreasFolder) {
    builder->writePicture("Areas\\blue.png", QSize(2, 2), Qt::blue);
    run("LoadControl PictureBoxObject(1)\r\nLoadAPicture PictureBoxObject(1), \"blue.png\"");
    EXPECT_EQ(g().PicBox()[1].Picture().pixelColor(0, 0), QColor(Qt::blue));
    // A file that exists nowhere keeps the picture, after the media lookup's
    // own warning; an empty name clears it.
    run("LoadAPicture PictureBoxObject(1), \"gone.png\"");
    EXPECT_FALSE(g().PicBox()[1].Picture().isNull());
    EXPECT_EQ(boxes->count(), 1);
    run("LoadAPicture PictureBoxObject(1), \"\"");
    EXPECT_TRUE(g().PicBox()[1].Picture().isNull());
    // HIMETRIC has 2540 units to the inch: 2 * 2540 / 96 is 52.9, rounded to 53.
    EXPECT_EQ(eval("TypeName(LoadGraphicFile(\"blue.png\")) & LoadGraphicFile(\"blue.png\").Width"),
              QStringLiteral("Picture%1").arg(53)); // 2 pixels at 96 dpi in HIMETRIC
    // Unlike LoadAPicture, which keeps the old picture, this member has none to keep and gives
    // Nothing.
    EXPECT_EQ(eval("TypeName(LoadGraphicFile(\"gone.png\"))"), "Nothing");
}

TEST_F(ScriptingObjectTest, TheDefaultCursorChangesOnlyToAFileThatExists) {
    // Sixteen zero bytes are no real cursor: the member asks only whether the file exists and does
    // not refuse it for its content.
    builder->writeBytes("Icons\\hand.cur", QByteArray(16, '\0'));
    sys::clearPathCache();
    // The steps build on each other: the missing file leaves "hand.cur" from the step before.
    // "DEFAULT" and the empty name need no file and are stored as written.
    struct Step {
        const char *name;
        const char *expected;
    } steps[] = {{"hand.cur", "hand.cur"}, {"missing.cur", "hand.cur"}, {"DEFAULT", "DEFAULT"}, {"", ""}};
    for (const Step &s : steps) {
        run(QStringLiteral("ChangeDefaultCursor \"%1\"").arg(s.name));
        EXPECT_EQ(ProjectInformation.DefaultCursorName, s.expected) << s.name;
    }
}

} // namespace

namespace {

TEST_F(ScriptingObjectTest, FilesOutsideTheGameFoldersAreNotFound) {
    QTemporaryDir outside;
    const QString file = outside.path() + "/outside.ini";
    QFile ini(file);
    ini.open(QIODevice::WriteOnly);
    ini.write("[S]\r\nK=secret\r\n");
    ini.close();
    // The way from the game folder to the outside file, with one more step up because it is used
    // from inside Config. This tests climbing out of an allowed folder, besides naming the file by
    // its full path.
    const QString up = "..\\" + QDir(builder->folder()).relativeFilePath(file).replace('/', '\\');
    EXPECT_EQ(eval("ReadINI(\"" + file + "\", \"S\", \"K\")"), "");
    EXPECT_EQ(eval("ReadINI(\"Config\\" + up + "\", \"S\", \"K\")"), "");
    // The result is 0 for a refused write as well, so the missing file is the real check.
    EXPECT_EQ(eval("WriteINI(\"" + outside.path() + "/new.ini\", \"S\", \"K\", 1)"), "0");
    EXPECT_FALSE(QFile::exists(outside.path() + "/new.ini"));
    EXPECT_EQ(eval("DDir(\"" + outside.path() + "/*\")"), "");
    // The settings and listing members stay silent about a path they do not accept; OpenFile and
    // SaveAPicture below speak.
    EXPECT_EQ(boxes->count(), 0);

    run("OpenFile \"" + file + "\"");
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(errorSentences().last(), " Error opening the file titled '" + file + "'.\n\nFile not found");
    // SaveAPicture fails the script as well as showing its box, whereas OpenFile above only shows
    // one and lets the script go on.
    EXPECT_TRUE(g().ExecuteVBScript("SaveAPicture BackgroundObject, \"" + outside.path() + "/shot.bmp\""));
    EXPECT_TRUE(boxes->last().prompt.contains("\n\nFile not found\n\n"));
    EXPECT_FALSE(QFile::exists(outside.path() + "/shot.bmp"));
}

} // namespace

namespace {

// Saved games of every game lie side by side under "Savegames": a script
// reaches its own game's folder there, never another game's.
TEST_F(ScriptingObjectTest, ScriptsReachTheirOwnGamesSavedGamesOnly) {
    QTemporaryDir documents;
    const QString documentsFolder = documents.path();
    // Leads the saved games into a temporary folder. The function hands back the source used
    // before, and the new one holds its own copy of the path.
    DocumentsFolderSource previous = SetDocumentsFolderSource([documentsFolder] { return documentsFolder; });
    // The title becomes the name of the game's folder under "Savegames", so it decides which
    // folder is the game's own.
    ProjectInformation.ProjectTitle = "My Game";
    const QString own = SavedGamesFolderForSaving();
    ASSERT_EQ(own, documentsFolder + "/Savegames/My Game/");
    const QString other = documentsFolder + "/Savegames/Other Game/";
    ASSERT_TRUE(QDir().mkpath(other));
    QFile saved(other + "slot.sav");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write("another game's save\r\n");
    saved.close();
    // Takes its argument by value because replace() changes the text in place; the original paths
    // are still needed for the checks on disk.
    const auto windowsPath = [](QString path) { return path.replace('/', '\\'); };

    // Both writes give 0, the refused one and the one that succeeds. The difference shows in
    // reading back the own file and in the unchanged bytes of the other game's save.
    EXPECT_EQ(eval("WriteINI(\"" + windowsPath(other + "slot.sav") + "\", \"S\", \"K\", 1)"), "0");
    EXPECT_EQ(eval("WriteINI(\"" + windowsPath(own + "notes.ini") + "\", \"S\", \"K\", 1)"), "0");
    EXPECT_EQ(eval("ReadINI(\"" + windowsPath(own + "notes.ini") + "\", \"S\", \"K\")"), "1");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "another game's save\r\n");
    saved.close();

    writeColourFrame("Start");
    // Gives the background something to save. Whatever boxes this step brings are cleared, so the
    // count below belongs to the refused save alone.
    g().OpenFrame("Start", false, 0, 0);
    boxes->clear();
    EXPECT_TRUE(
        g().ExecuteVBScript("SaveAPicture BackgroundObject, \"" + windowsPath(other + "shot.bmp") + "\""));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().prompt.contains("\n\nFile not found\n\n"));
    EXPECT_FALSE(QFile::exists(other + "shot.bmp"));
    // The same call with only the folder changed succeeds, so the refusal above was about the
    // place and not about the picture.
    EXPECT_FALSE(
        g().ExecuteVBScript("SaveAPicture BackgroundObject, \"" + windowsPath(own + "shot.bmp") + "\""));
    EXPECT_TRUE(QFile::exists(own + "shot.bmp"));
    SetDocumentsFolderSource(std::move(previous));
}

} // namespace
