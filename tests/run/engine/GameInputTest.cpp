// Presses, drops and keys on the game window: which of them run a hotspot's
// action, where the click is stored for scripts, and what each key does.
#include "ActionFixtures.h"
#include "EngineTestGame.h"
#include "ModalWindowDriver.h"

#include "core/AniGifElements.h"
#include "engine/GameInput.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBoxControl.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"
#include "menus/GameMenus.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/frmSaveGame.h"
#include "scripting/ScriptControlArrays.h"

#include <QMenu>
#include <QTest>

#include <functional>

namespace {

using fixture::ActionRecordValues;

// Opens a frame "Room" with a plain hotspot (1), an animated one (2) and a text label. Both
// hotspots, and the item "rope" dropped on either, carry the same action, which takes the variable
// "door" from 0 to 1. The tests therefore read door() to learn whether a press or a drop ran the
// action: 0 means it did not, 1 means it did.
class GameInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        builder->writeVariables({"door"});
        resetGame();
        writeColourFrame("Room");
        builder->writePicture("Areas\\spin.gif", QSize(20, 20), Qt::green);
        Hotspot plain;
        // Positions are stored in twips, 15 to a pixel: this is the rectangle at (100, 50), 60 by
        // 40 pixels. Its element starts 2 pixels further in, at (102, 52).
        plain.left = 100 * 15, plain.top = 50 * 15, plain.width = 60 * 15, plain.height = 40 * 15;
        Hotspot spin;
        // 298 and 198 are chosen so that the 2 pixel inset puts the animated picture at the round
        // position (300, 200).
        spin.left = 298 * 15, spin.top = 198 * 15, spin.animated = true, spin.picture = true;
        spin.pictureFile = "spin.gif";
        writeHotspots("Room", {plain, spin});
        ActionRecordValues opens;
        opens.variableChangeOn = 1;
        opens.variableName = "door";
        opens.invert = 1;
        fixture::writeHotspotActions(*builder, "Room", {opens, opens});
        // The number in the file name is the hotspot's index and the word after it matches the Tag
        // that dragItem gives the item. A different tag would find no action here.
        fixture::writeItemActions(*builder, "Room", {{"1_rope.drg", opens}, {"2_rope.drg", opens}});
        fixture::writeFrameTexts(*builder, "Room", {[] {
            fixture::TextLabelValues label;
            label.caption = "Sign";
            label.left = 400 * 15;
            label.top = 400 * 15;
            return label;
        }()});
        game().OpenFrame("Room", false, 0, 0);
        game().show();
    }
    // Undoes what single tests change on the game, before the base class tears down. A flag left
    // set, such as InventoryMoving, would make the presses of a later test do nothing.
    void TearDown() override {
        game().VideoStarting = false;
        game().InventoryMoving = false;
        game().MenuOpened = false;
        game().setEnabled(true);
        debugMenu()->setVisible(false);
        game().EverythingStopped = false;
        // Few tests load an item, and one unloads its own, so index 1 may be empty here.
        if (game().PickedObject->exists(1)) game().PickedObject->unload(1);
        EngineTest::TearDown();
    }

    int16_t door() { return game().GetVariableValue("door"); }
    QAction *debugMenu() { return GameParts::menus(game()).mnuDebug->menuAction(); }

    // An inventory item the player can drag, as the inventory makes them.
    forms::ImageControl &dragItem(const QString &name) {
        // Index 1 must be free, so a test that drags twice has to unload the first item before it
        // calls this again.
        forms::ImageControl &item = game().PickedObject->load(1);
        item.setObjectName(name);
        item.Tag = "rope";
        // To the right of both hotspots and the label, so the press that starts the drag lands on
        // the item and not on a target.
        item.setGeometry(600, 0, 20, 20);
        item.show();
        item.raise();
        forms::ImageControl *element = &item;
        // The drag begins in the item's own MouseDown handler, so the mouse press in drop() is
        // what starts it. The handler holds a plain pointer to the item and is stored in that same
        // item.
        item.events.MouseDown = [element](int, int, float, float) { element->Drag(forms::vbBeginDrag); };
        // Has to agree with the index loaded above, since it tells the inventory which item is on
        // its way.
        GameParts::inventory(game()).DraggedItemIndex = 1;
        return item;
    }

    // Plays a whole drag: the press at (5, 5) starts it through the item's MouseDown, then the
    // move and the release go to the target. The point is counted from the target's own corner,
    // not from the window's.
    void drop(QWidget *item, QWidget *target, QPoint at) {
        QTest::mousePress(item, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(target, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
};

// One row of the guard table: arrange puts the game into a state after Room has opened, and runs
// is the value of door expected after a single press.
struct GuardCase {
    const char *label;
    std::function<void(Game &)> arrange;
    int16_t button;
    int16_t runs; // door after the press
};

class ClickGuards : public GameInputTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(ClickGuards, DecideWhetherThePressRunsTheAction) {
    GetParam().arrange(game());
    // Both flags are cleared first, so that finding them set afterwards proves that this press did
    // it.
    game().StopMovie = false;
    game().UserClicked = false;
    game().AreaClick(1, GetParam().button);
    EXPECT_EQ(door(), GetParam().runs);
    // Even a press that is refused, for example while the inventory moves or with the right
    // button, still ends a video and counts as a click. The stopped game is left out of this
    // check.
    if (!game().EverythingStopped) {
        EXPECT_TRUE(game().StopMovie);
        EXPECT_TRUE(game().UserClicked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClickGuards,
    ::testing::Values(
        GuardCase{"LeftPress", [](Game &) {}, forms::vbLeftButton, 1},
        GuardCase{"Stopped", [](Game &g) { g.EverythingStopped = true; }, forms::vbLeftButton, 0},
        GuardCase{"VideoStarting", [](Game &g) { g.VideoStarting = true; }, forms::vbLeftButton, 0},
        GuardCase{"InventoryMoving", [](Game &g) { g.InventoryMoving = true; }, forms::vbLeftButton, 0},
        GuardCase{"MenuOpened", [](Game &g) { g.MenuOpened = true; }, forms::vbLeftButton, 0},
        GuardCase{"RightPress", [](Game &) {}, forms::vbRightButton, 0}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(GameInputTest, AfterAnOpenedMenuTheSecondPressRunsTheAction) {
    game().MenuOpened = true;
    // This press is used up by clearing MenuOpened, which is why the same press a second time gets
    // through.
    game().AreaClick(1, forms::vbLeftButton);
    EXPECT_EQ(door(), 0);
    EXPECT_FALSE(game().MenuOpened);
    game().AreaClick(1, forms::vbLeftButton);
    EXPECT_EQ(door(), 1);
}

TEST_F(GameInputTest, ClickPositionIsRoundedToThePixelHalvesToEven) {
    struct Case {
        float left, top;
        int16_t x, y;
    };
    // Twips divided by 15, then rounded: 1600 is 106.67 and gives 107, 3050 is 203.33 and gives
    // 203. Exact halves go to the even neighbour: 337.5 is 22.5 and gives 22, 352.5 is 23.5 and
    // gives 24, 7.5 is 0.5 and gives 0. Rounding halves up would fail on the first and the last of
    // these.
    for (const Case &c : {Case{1600, 3050, 107, 203}, Case{337.5f, 352.5f, 22, 24}, Case{0, 0, 0, 0},
                          Case{7.5f, 22.5f, 0, 2}}) {
        game().SaveClickPos(c.left, c.top);
        EXPECT_EQ(GameParts::input(game()).LastClickX, c.x) << c.left;
        EXPECT_EQ(GameParts::input(game()).LastClickY, c.y) << c.top;
    }
}

TEST_F(GameInputTest, APressOnAHotspotStoresItsPlaceInTheGameAreaAndRunsTheAction) {
    // The element stands 2 pixels inside the stored rectangle (102, 52).
    QTest::mousePress(&game().Area().at(1), Qt::LeftButton, {}, QPoint(7, 3));
    // The element's corner plus the point pressed inside it: 102 + 7 = 109, and below 52 + 3 = 55.
    EXPECT_EQ(GameParts::input(game()).LastClickX, 109);
    EXPECT_EQ(GameParts::input(game()).LastClickY, 55);
    EXPECT_EQ(door(), 1);
    QTest::mouseRelease(&game().Area().at(1), Qt::LeftButton, {}, QPoint(7, 3));
}

TEST_F(GameInputTest, APressOnAnAnimatedHotspotRunsItsAction) {
    QTest::mousePress(&game().AniGifBox().at(2), Qt::LeftButton, {}, QPoint(4, 6));
    // Stored corner, inset and point add up: 298 + 2 + 4 = 304, and 198 + 2 + 6 = 206.
    EXPECT_EQ(GameParts::input(game()).LastClickX, 304);
    EXPECT_EQ(GameParts::input(game()).LastClickY, 206);
    EXPECT_EQ(door(), 1);
    QTest::mouseRelease(&game().AniGifBox().at(2), Qt::LeftButton, {}, QPoint(4, 6));
}

TEST_F(GameInputTest, PressesBesideTheHotspotsOnlyStopTheVideo) {
    // The background, the label and the bare window each have their own way to receive a press, so
    // each is tried with both flags cleared again.
    for (QWidget *target : {static_cast<QWidget *>(game().BackImage),
                            static_cast<QWidget *>(&game().Text().at(1)), static_cast<QWidget *>(&game())}) {
        game().StopMovie = false;
        game().UserClicked = false;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(game().StopMovie) << target->objectName().toStdString();
        EXPECT_TRUE(game().UserClicked);
    }
    // With this setting a click leaves StopMovie alone. ProjectInformation is shared by the whole
    // program, so it is set back before the test ends.
    ProjectInformation.VideosNotSkippable = true;
    game().StopMovie = false;
    QTest::mouseClick(game().BackImage, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(game().StopMovie);
    ProjectInformation.VideosNotSkippable = false;
    EXPECT_EQ(door(), 0);
}

TEST_F(GameInputTest, AnItemDroppedOnAHotspotRunsItsItemAction) {
    forms::ImageControl &item = dragItem("PickedObject");
    drop(&item, &game().Area().at(1), QPoint(10, 20));
    EXPECT_EQ(door(), 1);
    // 102 + 10 = 112 and 52 + 20 = 72: a drop is stored in game area pixels just like a press.
    EXPECT_EQ(GameParts::input(game()).LastClickX, 112);
    EXPECT_EQ(GameParts::input(game()).LastClickY, 72);
}

TEST_F(GameInputTest, AnItemDroppedOnAnAnimatedHotspotStoresTheGameAreaPosition) {
    // The odd spelling is deliberate: the item is recognised by its object name without regard to
    // letter case.
    forms::ImageControl &item = dragItem("pickedOBJECT");
    drop(&item, &game().AniGif().at(2), QPoint(4, 6));
    EXPECT_EQ(door(), 1);
    // The drop point is relative to the picture at (300, 200), so 4 and 6 become 304 and 206.
    EXPECT_EQ(GameParts::input(game()).LastClickX, 304);
    EXPECT_EQ(GameParts::input(game()).LastClickY, 206);
}

TEST_F(GameInputTest, OnlyInventoryItemsDroppedOnHotspotsDoAnything) {
    forms::ImageControl &other = dragItem("Other");
    // The target and the tag are right here and just the object name is wrong, so the name alone
    // keeps the action from running.
    drop(&other, &game().Area().at(1), QPoint(10, 20));
    EXPECT_EQ(door(), 0);
    // The same item now gets the accepted name, so what is left to stop the action is the target:
    // the background and a label have none.
    forms::ImageControl &item = game().PickedObject->at(1);
    item.setObjectName("PickedObject");
    drop(&item, game().BackImage, QPoint(500, 300));
    drop(&item, &game().Text().at(1), QPoint(2, 2));
    EXPECT_EQ(door(), 0);
}

// Each case opens a message box from inside a handler. While that box waits, RunningHandlers must
// report a running handler, because unloading the window then would destroy it under code that
// still has to return to it.
TEST_F(GameInputTest, TheWindowIsNeverUnloadedUnderWhatAPressADropOrAKeyStarted) {
    ActionRecordValues asks;
    asks.showMessage = 1;
    asks.messageText = "Wait";
    // Room is already open when these files are replaced, so the test relies on the actions being
    // read at the press or drop.
    fixture::writeHotspotActions(*builder, "Room", {asks, asks});
    fixture::writeItemActions(*builder, "Room", {{"1_rope.drg", asks}, {"2_rope.drg", asks}});
    struct Case {
        const char *label;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"PressOnAHotspot",
         [this] {
             QTest::mousePress(&game().Area().at(1), Qt::LeftButton, {}, QPoint(7, 3));
             QTest::mouseRelease(&game().Area().at(1), Qt::LeftButton, {}, QPoint(7, 3));
         }},
        {"PressOnAnAnimatedHotspot",
         [this] {
             QTest::mousePress(&game().AniGifBox().at(2), Qt::LeftButton, {}, QPoint(4, 6));
             QTest::mouseRelease(&game().AniGifBox().at(2), Qt::LeftButton, {}, QPoint(4, 6));
         }},
        {"ItemDroppedOnAHotspot",
         [this] { drop(&dragItem("PickedObject"), &game().Area().at(1), QPoint(10, 20)); }},
        {"CtrlQ", [this] { QTest::keyClick(&game(), Qt::Key_Q, Qt::ControlModifier); }},
    };
    for (const Case &c : cases) {
        std::vector<bool> running;
        boxes->clear();
        // The quit question is answered No; the action's box has only OK.
        boxes->setResponder([this, &running](const forms::RecordedBox &) {
            // Runs while the box is open, which is the moment that matters. It also adds one entry
            // per box, so the comparison below fails when no box or a second one appears.
            running.push_back(game().RunningHandlers.IsHandlerRunning());
            return forms::vbNo;
        });
        c.act();
        EXPECT_EQ(running, std::vector<bool>{true}) << c.label;
        // The handler must have signed off once the input has been dealt with; otherwise the
        // window could not be unloaded later.
        EXPECT_FALSE(game().RunningHandlers.IsHandlerRunning()) << c.label;
        // The drop case loads item 1, and dragItem needs that index free.
        if (game().PickedObject->exists(1)) game().PickedObject->unload(1);
    }
    // The quit question was answered No, so nothing may have armed the timer that unloads the
    // window.
    EXPECT_FALSE(game().TimerUnloadMe->Enabled());
}

TEST_F(GameInputTest, CtrlQAsksBeforeQuittingOnlyWithCtrlAloneAndTheWindowEnabled) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool enabled;
        int boxes;
    };
    // Ctrl has to be the sole modifier: Ctrl+Shift+Q asks nothing, nor does Q alone, nor Ctrl+Q
    // while the window is disabled.
    for (const Case &c :
         {Case{Qt::ControlModifier, true, 1}, Case{Qt::ControlModifier | Qt::ShiftModifier, true, 0},
          Case{Qt::NoModifier, true, 0}, Case{Qt::ControlModifier, false, 0}}) {
        boxes->clear();
        boxes->queueButtons({forms::vbNo});
        game().setEnabled(c.enabled);
        QTest::keyClick(&game(), Qt::Key_Q, c.modifiers);
        EXPECT_EQ(boxes->count(), c.boxes) << int(c.modifiers) << c.enabled;
        // The prompt can be read just when a box was recorded, and three of the four cases expect
        // none.
        if (boxes->count() > 0) EXPECT_EQ(boxes->last().prompt, UiStrings[UiText::kReallyQuit]);
    }
    game().setEnabled(true);
    EXPECT_FALSE(game().TimerUnloadMe->Enabled());
}

TEST_F(GameInputTest, EscapeEndsAVideoAndATransitionEvenWhenTheWindowIsDisabled) {
    // Ctrl+Q is ignored in this state, but Escape must still work, or a video could not be ended
    // while the window is disabled.
    game().setEnabled(false);
    game().StopMovie = false;
    game().UserClicked = false;
    QTest::keyClick(&game(), Qt::Key_Escape);
    EXPECT_TRUE(game().StopMovie);
    EXPECT_TRUE(game().UserClicked);
}

TEST_F(GameInputTest, FourFunctionKeysInOrderRevealTheDebugMenu) {
    struct Case {
        const char *label;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        bool shown;
    };
    // The order is F12, F9, F11, F10. A wrong key sets the count back to 0 and is not itself tried
    // as a new start: with F12, F12, F9, F11, F10 the second F12 drops the count from 1 to 0, and
    // the keys after it match nothing.
    const Case cases[] = {
        {"InOrder", {{Qt::Key_F12, {}}, {Qt::Key_F9, {}}, {Qt::Key_F11, {}}, {Qt::Key_F10, {}}}, true},
        {"CtrlDoesNotMatter",
         {{Qt::Key_F12, Qt::ControlModifier},
          {Qt::Key_F9, {}},
          {Qt::Key_F11, {}},
          {Qt::Key_F10, Qt::ControlModifier}},
         true},
        {"AnotherKeyStartsAgain",
         {{Qt::Key_F12, {}}, {Qt::Key_F9, {}}, {Qt::Key_A, {}}, {Qt::Key_F11, {}}, {Qt::Key_F10, {}}},
         false},
        {"RestartAfterAWrongKey",
         {{Qt::Key_F12, {}}, {Qt::Key_F12, {}}, {Qt::Key_F9, {}}, {Qt::Key_F11, {}}, {Qt::Key_F10, {}}},
         false},
        {"OutOfOrder", {{Qt::Key_F9, {}}, {Qt::Key_F12, {}}, {Qt::Key_F11, {}}, {Qt::Key_F10, {}}}, false},
    };
    for (const Case &c : cases) {
        debugMenu()->setVisible(false);
        // Space is no part of the sequence, so it clears whatever the case before may have left
        // half matched.
        QTest::keyClick(&game(), Qt::Key_Space); // the sequence starts afresh
        for (const auto &[key, modifiers] : c.keys)
            QTest::keyClick(&game(), static_cast<Qt::Key>(key), modifiers);
        EXPECT_EQ(debugMenu()->isVisible(), c.shown) << c.label;
        // The count is back at 0 after a full match as well as after a failed one, so the next
        // attempt needs all four keys again.
        EXPECT_EQ(GameParts::input(game()).DebugKeysMatched(), 0) << c.label;
    }
}

TEST_F(GameInputTest, KeysReachTheWindowWhateverChildTakesThem) {
    // A key that a child does not use travels up through its parents in Qt. The window must act on
    // it a single time, however many widgets it passes on the way.
    for (QWidget *child :
         {static_cast<QWidget *>(game().PictureBox), static_cast<QWidget *>(&game().Text().at(1)),
          static_cast<QWidget *>(&game().Area().at(1))}) {
        boxes->clear();
        boxes->queueButtons({forms::vbNo});
        QTest::keyClick(child, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(boxes->count(), 1) << child->objectName().toStdString() << ": once, not once per parent";
    }
}

TEST_F(GameInputTest, CtrlSOpensTheSaveWindowAfterKeysWentToAScriptTextBox) {
    // The test stops here unless the call returns false, because at(1) below needs the text box
    // that this script loads.
    ASSERT_FALSE(
        game().ExecuteVBScript("Action.LoadControl TextBoxObject(1) : TextBoxObject(1).Visible = True"));
    forms::TextBoxControl &box = GameParts::scriptControlArrays(game()).TextBox->at(1);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_K);
    EXPECT_EQ(box.text(), "k");
    // The focus comes back to the window, as a script that changes an
    // animated picture gives it.
    game().setFocus();
    int opened = 0;
    // Set up before the key press, because the save window opens and is dealt with inside
    // keyClick; a poll started afterwards would come too late.
    QPointer<QTimer> poll = WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        ++opened;
        window.Command1_Click();
    });
    QTest::keyClick(&game(), Qt::Key_S, Qt::ControlModifier);
    // The pointer is a QPointer, which turns null if the timer is already gone, and deleting null
    // does nothing.
    delete poll;
    EXPECT_EQ(opened, 1);
    // Still "k": the shortcut's S went to the window and was not typed into the box that had the
    // focus before.
    EXPECT_EQ(box.text(), "k");
}

} // namespace

namespace {

TEST(GameInputKeys, KeysBecomeTheCodesGamesKnow) {
    struct Case {
        int qtKey;
        int code;
    };
    // Letters and digits give their character codes, L being 76 and 5 being 53. Function keys
    // count up from F1 at 112, so F9 is 112 + 8 = 120 and F12 is 123. Launch0 has no code and
    // gives 0.
    for (const Case &c : {Case{Qt::Key_Escape, 27}, Case{Qt::Key_L, 76}, Case{Qt::Key_Q, 81},
                          Case{Qt::Key_S, 83}, Case{Qt::Key_5, 53}, Case{Qt::Key_F1, 112},
                          Case{Qt::Key_F9, 120}, Case{Qt::Key_F12, 123}, Case{Qt::Key_Control, 17},
                          Case{Qt::Key_Shift, 16}, Case{Qt::Key_Alt, 18}, Case{Qt::Key_Launch0, 0}})
        EXPECT_EQ(GameInput::KeyCodeOf(c.qtKey), c.code) << c.qtKey;
}

} // namespace

namespace {

class DialogueHoverTest : public EngineTest {};

TEST_F(DialogueHoverTest, TheQuestionUnderTheMouseIsHighlightedAndTheOthersNot) {
    QWidget window;
    auto *box = new forms::PictureBox(&window);
    auto *questionTemplate = new forms::LabelControl(box);
    forms::ControlArray<forms::LabelControl> questions(questionTemplate);
    GameParts::input(game()).WireDialogueBox(*box, questions);
    const QColor grey200(200, 200, 200), grey255(255, 255, 255), grey120(120, 120, 120),
        grey230(230, 230, 230);
    // Questions get the indexes 1 to 4 in this order. The third starts in the highlight colour 255
    // and red belongs to no pair, which covers the odd cases below.
    for (const QColor &colour : {grey200, grey120, grey255, QColor(Qt::red)}) {
        forms::LabelControl &question = questions.load(questions.ubound() + 1);
        question.setForeColor(colour);
        // Each question is wired after it is loaded and coloured, as its handler reads the colours
        // of the whole array.
        GameParts::input(game()).WireQuestion(question, questions);
    }
    auto colours = [&] {
        std::vector<QColor> list;
        for (int n = 1; n <= 4; ++n)
            list.push_back(questions.at(n).ForeColor());
        return list;
    };
    // Calls the handler directly, so the result does not depend on where the real mouse pointer
    // is.
    auto moveOver = [](forms::Control &control) { control.events.MouseMove(0, 0, 1, 1); };
    moveOver(questions.at(1));
    // 200 lights up to 255. The third question counts as lit because it is 255, so it falls back
    // to 200 though the mouse was never on it.
    EXPECT_EQ(colours(), (std::vector<QColor>{grey255, grey120, grey200, Qt::red}));
    moveOver(questions.at(2));
    // 120 has its own lit shade, 230, and the first question returns from 255 to 200.
    EXPECT_EQ(colours(), (std::vector<QColor>{grey200, grey230, grey200, Qt::red}));
    moveOver(questions.at(4));
    // Red has no lit shade and stays as it is, but moving onto it still puts out the second
    // question.
    EXPECT_EQ(colours(), (std::vector<QColor>{grey200, grey120, grey200, Qt::red}));
    moveOver(questions.at(2));
    // Moving off a question onto the box around it must put the light out too, as no other
    // question takes over.
    moveOver(*box);
    EXPECT_EQ(colours(), (std::vector<QColor>{grey200, grey120, grey200, Qt::red}));
}

} // namespace
