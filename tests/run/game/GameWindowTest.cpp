// Scripts reach the game window through "WindowObject": its toolkit
// properties change the window a player sees, its controls answer by name,
// every public member of the window answers, and a game that references all
// controls reaches them by bare name.
#include "ScriptProbeTest.h"

#include "automation/Variant.h"
#include "common/VariantCollection.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/GameParts.h"
#include "media/FakeSoundPlayer.h"
#include "menus/GameMenus.h"
#include "scripting/ScriptControlArrays.h"
#include "vbscript/ScriptControl.h"

#include <QColor>

#include <functional>

using automation::Variant;

namespace {

// Starts each test on a visible window with the frame Hall open and the script probe declared, and
// afterwards undoes what scripts did to the window. The window is shared by all tests, so a title,
// window state or hidden picture left behind would reach the next one.
class GameWindowTest : public ScriptProbeTest {
public:
    void SetUp() override {
        // Named by its class, so a SetUp in ScriptProbeTest would not run; the probe is declared
        // by hand on the next line.
        EngineTest::SetUp();
        declareProbe();
        // The lowest byte is red, so 0x0000FF gives a red frame. The capture test below looks for
        // that red.
        writeColourFrame("Hall", 0x0000FF);
        game().OpenFrame("Hall", false, 0, 0);
        game().show();
        // Read after the frame is open, so TearDown puts back the title that the test itself
        // started with.
        caption = game().windowTitle();
    }
    void TearDown() override {
        game().setWindowState(Qt::WindowNoState);
        game().setWindowTitle(caption);
        game().setProperty("MousePointer", 0);
        game().BackImage->show();
        // The reset gives back the window's colour, place and pointers.
        resetGame();
        // Comes last because it deletes the game folder, while the reset above should still find
        // it.
        EngineTest::TearDown();
    }

    QString caption;
};

// Runs the rows in order on one window, so each starts from what the previous one left. The script
// side counts in twips, 15 to the pixel: Move 1500, 750, 9000, 6000 must give the rectangle 100,
// 50, 600, 400 in pixels. Colours are packed with red lowest, so RGB(0, 128, 255) reads back as
// 0xFF8000. The last row makes the window visible again after the row that hid it.
TEST_F(GameWindowTest, ToolkitPropertiesShowOnTheWindow) {
    struct Case {
        const char *statement;
        std::function<bool(Game &)> shows;
        const char *readBack; // expression and the value it gives
        Variant expected;
    } cases[] = {
        {"WindowObject.Caption = \"Logbook\"", [](Game &g) { return g.windowTitle() == "Logbook"; },
         "WindowObject.Caption", Variant::fromString("Logbook")},
        {"WindowObject.Move 1500, 750, 9000, 6000",
         [](Game &g) { return g.frameGeometry() == QRect(100, 50, 600, 400); }, "WindowObject.Width",
         Variant::fromInt32(9000)},
        {"WindowObject.Left = 3000", [](Game &g) { return g.frameGeometry().x() == 200; },
         "WindowObject.Left", Variant::fromInt32(3000)},
        {"WindowObject.Top = 1500", [](Game &g) { return g.frameGeometry().y() == 100; }, "WindowObject.Top",
         Variant::fromInt32(1500)},
        {"WindowObject.Height = 4500", [](Game &g) { return g.frameGeometry().height() == 300; },
         "WindowObject.Height", Variant::fromInt32(4500)},
        {"WindowObject.Width = 6000", [](Game &g) { return g.frameGeometry().width() == 400; },
         "WindowObject.Width", Variant::fromInt32(6000)},
        {"WindowObject.Height = 3000", [](Game &g) { return g.frameGeometry().height() == 200; },
         "WindowObject.Height", Variant::fromInt32(3000)},
        {"WindowObject.BackColor = RGB(0, 128, 255)",
         [](Game &g) { return g.palette().color(QPalette::Window) == QColor(0, 128, 255); },
         "WindowObject.BackColor", Variant::fromInt32(0xFF8000)},
        {"WindowObject.WindowState = 1", [](Game &g) { return bool(g.windowState() & Qt::WindowMinimized); },
         "WindowObject.WindowState", Variant::fromInt16(1)},
        {"WindowObject.WindowState = 0", [](Game &g) { return g.windowState() == Qt::WindowNoState; },
         "WindowObject.WindowState", Variant::fromInt16(0)},
        {"WindowObject.Visible = False", [](Game &g) { return !g.isVisible(); }, "WindowObject.Visible",
         Variant::fromBool(false)},
        {"WindowObject.Visible = True", [](Game &g) { return g.isVisible(); }, "WindowObject.Name",
         Variant::fromString("Game")},
    };
    for (const Case &c : cases) {
        // Names the failing row, since all rows share the same checks.
        SCOPED_TRACE(c.statement);
        run(c.statement);
        EXPECT_TRUE(c.shows(game()));
        const Variant value = eval(c.readBack);
        // The type is compared separately because the text hides it: a 16-bit 1 and a 32-bit 1
        // both read "1".
        EXPECT_EQ(value.type(), c.expected.type());
        EXPECT_EQ(value.toString(), c.expected.toString());
    }
    // The inside, without the window's frame, below the menu bar.
    EXPECT_EQ(eval("WindowObject.ScaleWidth").toDouble(), game().width() * 15);
    EXPECT_EQ(eval("WindowObject.ScaleHeight").toDouble(),
              (game().height() - GameParts::menus(game()).MenuBarHeight()) * 15);
    EXPECT_EQ(eval("TypeName(WindowObject.ScaleWidth)").toString(), "Single");
}

// Each row is a statement that must fail with exactly the given error number. The controls show
// several kinds of failure: an element missing from an existing array, a reference that holds no
// object, an unknown name and a position out of range. The last three rows pass an object of the
// wrong kind, which must be refused as a type mismatch.
TEST_F(GameWindowTest, WrongValuesRaiseTheToolkitsErrors) {
    struct Case {
        const char *statement;
        int error;
    } cases[] = {
        {"WindowObject.WindowState = 3", automation::errc::kInvalidPropertyValue},
        {"WindowObject.MousePointer = 16", automation::errc::kInvalidPropertyValue},
        {"WindowObject.Width = \"wide\"", automation::errc::kTypeMismatch},
        {"WindowObject.NoSuchMember = 1", automation::errc::kMemberNotSupported},
        {"x = WindowObject.Area(7).Visible", automation::errc::kControlArrayElementMissing},
        {"x = WindowObject.ImageTile.Visible", automation::errc::kObjectRequired},
        {"x = WindowObject.Controls(\"NoSuchControl\").Name", 730},
        {"x = WindowObject.Controls(5000).Name", automation::errc::kSubscriptOutOfRange},
        {"x = WindowObject.GetMediaPlayerControlRef(8)", automation::errc::kSubscriptOutOfRange},
        {"WindowObject.CaptureCurrentFrame AppObject", automation::errc::kTypeMismatch},
        {"WindowObject.CaptureCurrentFrame WindowObject.BackImage", automation::errc::kTypeMismatch},
        {"WindowObject.HideInventoryIfItem AppObject", automation::errc::kTypeMismatch},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.statement), c.error) << c.statement;
}

TEST_F(GameWindowTest, ControlsAnswerByNameAsTheControlsThemselves) {
    // The control answers in twips while width() is in pixels, hence the factor of 15.
    EXPECT_EQ(eval("WindowObject.PictureBox.Width").toInt32(), game().PictureBox->width() * 15);
    EXPECT_EQ(eval("WindowObject.Area(0).Name").toString(), "Area");
    // Written in lower case to show that control names ignore letter case.
    EXPECT_EQ(eval("WindowObject.area.Count").toInt32(), int(game().Area().indices().size()));
    run("WindowObject.BackImage.Visible = False");
    EXPECT_TRUE(game().BackImage->isHidden());
    EXPECT_EQ(eval("WindowObject.Timer1.Enabled").toBool(), false);
    // Compared with the type name of the separately named object, so the test does not fix what
    // that name is.
    EXPECT_EQ(eval("TypeName(WindowObject.ScriptControl2)").toString(),
              eval("TypeName(ScriptControl2Object)").toString());
    EXPECT_EQ(eval("WindowObject.mnuExit Is Nothing").toBool(), false);
    EXPECT_EQ(eval("WindowObject.ImageTile Is Nothing").toBool(), true);
    // Element 1 has to be loaded before it can be moved. The size of 1500 by 750 twips becomes 100
    // by 50 pixels.
    run("LoadControl PictureBoxObject(1) : WindowObject.PicBox(1).Move 0, 0, 1500, 750");
    EXPECT_EQ(GameParts::scriptControlArrays(game()).PicBox->at(1).size(), QSize(100, 50));
    // Unloaded again because the window and its control arrays live on into later tests.
    run("UnloadControl PictureBoxObject(1)");
    // The same object the named object gives.
    EXPECT_EQ(eval("WindowObject.FramesHistory.ListCount").toInt32(), 1);
    // The Controls collection: every control, by position and by name.
    const int count = eval("WindowObject.Controls.Count").toInt32();
    // A lower bound only, so adding a control to the window does not break the test.
    EXPECT_GT(count, 30);
    // Counts by enumeration and hands the number back through R, so a walk that stops early or
    // repeats a control disagrees with Count.
    run("n = 0 : For Each c In WindowObject.Controls : n = n + 1 : Next : R.Value = n");
    EXPECT_EQ(result().toInt32(), count);
    EXPECT_EQ(eval("WindowObject.Controls(\"picturebox\").Name").toString(), "PictureBox");
    EXPECT_EQ(eval("WindowObject.Controls(0).Name").toString(), "PictureBox");
}

TEST_F(GameWindowTest, FormerlyMissingMembersAnswer) {
    // The media players, the very objects the channels play on.
    run("WindowObject.GetMediaPlayerControlRef(2).Volume = -700");
    // Read from the C++ side: had the script been given a copy, the volume set there would not
    // show here.
    EXPECT_EQ(player(2).volume(), -700);
    // Kept only to compare addresses. The script below puts a new player into slot 3, so this
    // pointer must not be followed afterwards.
    media::FakeSoundPlayer *before = &player(3);
    // The Is test shows that the returned object is the one now in the slot, and the volume set
    // through p is checked on the C++ side too.
    run("Set p = WindowObject.InitializeMediaPlayerControl(3) : p.Volume = -300 : "
        "R.Value = p Is WindowObject.GetMediaPlayerControlRef(3)");
    EXPECT_TRUE(result().toBool());
    EXPECT_NE(&player(3), before);
    EXPECT_EQ(player(3).volume(), -300);
    EXPECT_FALSE(player(3).enableContextMenu());

    // The frame redrawn into a picture box, and grabbed from the window.
    run("LoadControl PictureBoxObject(1) : WindowObject.PicBox(1).Move 0, 0, 1500, 1500 : "
        "WindowObject.CaptureCurrentFrame WindowObject.PicBox(1)");
    const QImage drawn = GameParts::scriptControlArrays(game()).PicBox->at(1).Image();
    // Stops here on a null image, because the next line reads a pixel from it.
    ASSERT_FALSE(drawn.isNull());
    // The red is the background that SetUp wrote for Hall.
    EXPECT_EQ(QColor(drawn.pixel(5, 5)), QColor(Qt::red));
    // The value 0 stands for a statement that raised no error.
    EXPECT_EQ(errorOf("WindowObject.CaptureActualFrame WindowObject.PicBox(1)"), 0);
    run("UnloadControl PictureBoxObject(1)");

    // A script has no open file: the old sound block reports its failure.
    run("WindowObject.PlaySoundChannels 1");
    // The whole list is compared, so any other box shown earlier in this test would fail it too.
    // The sentence keeps the leading space that follows the framing text.
    EXPECT_EQ(errorSentences(), QStringList{" Unable to load old sound system information."});

    // The event engine loaded again with the project procedures.
    run("WindowObject.AddCodeToScriptControl ScriptControl2Object, \"\"");
    bool hasWrapper = false;
    // The script passed in empty code, so a procedure found under this name does not come from
    // that text.
    for (const auto &procedure : game().ScriptControl2->Procedures())
        hasWrapper = hasWrapper || procedure.Name == "Procedure_that_is_going_to_be_executed";
    EXPECT_TRUE(hasWrapper);

    EXPECT_EQ(errorOf("WindowObject.MessageReceived 512, 0, 0"), 0);
    // A picked object is accepted here, whereas AppObject raises a type mismatch in the test of
    // wrong values.
    EXPECT_EQ(errorOf("WindowObject.HideInventoryIfItem WindowObject.PickedObject(0)"), 0);
}

// Only looks up the names and calls nothing, so entries such as StartUnloading or ResetAll leave
// the window alone. The list is kept by hand: a new public member is covered only once its name is
// added. The names are those scripts use, odd spellings included, so correcting one here would
// test a different name.
TEST_F(GameWindowTest, EveryPublicMemberOfTheWindowAnswers) {
    const char *names[] = {
        "Variables", "VariablesVariant", "Disappear", "ObjectsCount", "VBScriptAction", "ComponentsList",
        "RightClickWasDisabledViaVBScript", "StopMovie", "ChangeVariableValue", "ChangeVariableVariantValue",
        "GetVariableValue", "ResetAll", "MakeActionAndConsequences", "MakeAction",
        "IfVideoIsPausedThenResumeIt", "OpenFrame", "LoadAreas", "ResetFrameAreas", "Form_KeyDown",
        "InitializeMediaPlayerControl", "Form_Unload", "mnuExit_Click", "ShowOrNotShowAreas", "LoadVariables",
        "mnuSaveGame_Click", "ToggleFullScreen", "ShowMenus", "HideMenus", "AddPickedObject",
        "RemovePickedObject", "PickOrNotPickObject", "StartNewGame", "LoadTexts", "ResetFrameTexts",
        "PlayMovieWithStop", "StopOneTimeVideoPlayer", "AniGifNewWithIndex", "AniGifUpdate", "AreaClick",
        "PlaySoundChannels", "FramesHistoryAdd", "TimerMessageBox_Timer", "Inventory_Move", "Inventory_Hide",
        "Load_InventoryBackground", "CaptureActualFrame", "CaptureCurrentFrame", "TransitionStep1",
        "TransitionStep2", "ExecuteOnLoadVBScript", "ExecuteVBScript", "AddCodeToScriptControl",
        "MessageReceived", "StopAnyWavOrMP3", "SetScreenPointerArrow", "SetScreenPointerDefault",
        "LoadWaveEffectIfAny", "SaveClickPos", "EnableOrDisableEffects", "EnableOrDisableTransitions",
        "CenterWindowAndPictureBox", "ShowSaveGameWindow", "ShowLoadGameWindow", "StartUnloading",
        "ResetTimedEvents", "StartTimedEvents", "PauseTimedEvents", "ResetDefaultPointer",
        "AddAdditionalComponent", "GetComponentRef", "RemoveAdditionalComponent", "ResetComponents",
        "DoesProgIDExist", "ExecuteVBScriptAndConsequences", "ExecuteConsequences",
        "DoesIntergerVariableExist", "DoesVariantVariableExist", "PauseComponents", "ResumeComponents",
        "BuildAllEventsList", "HideInventoryIfItem", "HandleShowHideMenus", "RequestHideInventory",
        "HideInventory", "ShowInventory", "ShouldTheMenuButtonInTheInventoryBeVisible",
        "GetMediaPlayerControlRef", "GetOneTimeVideoPlayerRef",
        // The toolkit's own.
        "Caption", "Left", "Top", "Width", "Height", "ScaleWidth", "ScaleHeight", "WindowState", "BackColor",
        "Controls", "MousePointer", "MouseIcon"};
    automation::Ref<GameObject> window = GameObject::instance();
    for (const char *name : names)
        EXPECT_NE(window->dispatchIdOf(QLatin1String(name)), automation::kDispIdUnknown) << name;
}

TEST_F(GameWindowTest, AGameReferencingAllControlsReachesThemByBareName) {
    // The first list holds the variable that switches on bare names. The file is replaced as a
    // whole, so R, through which the probe returns results, has to be listed again.
    builder->writeVariables({"reference_all_controls"}, {"R"});
    resetGame();
    writeColourFrame("Hall");
    // Opened again because the reset started a new game after SetUp had opened the frame.
    game().OpenFrame("Hall", false, 0, 0);

    EXPECT_EQ(eval("PictureBox.Width").toInt32(), game().PictureBox->width() * 15);
    run("BackImage.Visible = False : Caption = \"Bare\"");
    EXPECT_TRUE(game().BackImage->isHidden());
    EXPECT_EQ(game().windowTitle(), "Bare");
    EXPECT_EQ(eval("Area(0).Name").toString(), "Area");
    run("GetMediaPlayerControlRef(1).Volume = -100");
    EXPECT_EQ(player(1).volume(), -100);
    // The language's own functions keep their meaning.
    EXPECT_EQ(eval("Left(\"Logbook\", 3)").toString(), "Log");
    // The window's form members, bare too, where no object named before the
    // window has the name (the printer draws and prints, so PSet is its).
    run("Tag = \"bare\"");
    // Read back through the window, which shows that the bare assignment reached its property and
    // did not just create a script variable called Tag.
    EXPECT_EQ(eval("WindowObject.Tag").toString(), "bare");
    EXPECT_EQ(eval("hWnd").toInt32(), 0);

    // Without the switch, only through the window.
    builder->writeVariables({}, {"R"});
    // The reset is what makes the changed variables file count, so the switch is off from here on.
    resetGame();
    writeColourFrame("Hall");
    game().OpenFrame("Hall", false, 0, 0);
    // The bare name is now just an undeclared, empty script variable, and asking it for a member
    // needs an object.
    EXPECT_EQ(errorOf("x = PictureBox.Width"), automation::errc::kObjectRequired);
    EXPECT_EQ(eval("WindowObject.PictureBox.Name").toString(), "PictureBox");
}

} // namespace
