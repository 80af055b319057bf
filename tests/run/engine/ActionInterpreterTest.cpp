// The action of a hotspot or of an item dropped on it, run on fixture games:
// which record is found, what it changes, in which order, and what a broken
// file leads to.
#include "ActionFixtures.h"
#include "EngineTestGame.h"

#include "common/BusyState.h"
#include "common/VariablesCollection.h"
#include "core/FramesHistory.h"
#include "core/MessageStrip.h"
#include "engine/FrameOpening.h"
#include "engine/GameInput.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/FakeSoundPlayer.h"

#include <QColor>
#include <QImage>

namespace {

using fixture::ActionRecordValues;

// Runs the actions of hotspots and dropped items on a small fixture game and checks what they
// leave behind. SetUp writes three variables and the frames Room and Hall, then opens Room. A test
// writes action records to a frame's file, runs one through MakeAction or
// MakeActionAndConsequences, and reads back variables, frame, history, boxes or errors. In a
// hotspot file the record's place, counted from 1, is the hotspot's number, so empty records serve
// as padding. The window outlives a test, so TearDown has to undo a quit or a message still in the
// strip.
class ActionInterpreterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        builder->writeVariables({"door", "lamp", "gate"});
        resetGame();
        writeColourFrame("Room");
        writeColourFrame("Hall");
        // Four hotspots, because the item tests drop on numbers up to 4.
        writeHotspots("Room", {Hotspot{}, Hotspot{}, Hotspot{}, Hotspot{}});
        game().OpenFrame("Room", false, 0, 0);
    }
    void TearDown() override {
        // A quitting action began the unload: the next test finds the window
        // as a new game does.
        if (game().TimerUnloadMe->Enabled()) EndBusy(&game());
        // Switched off only after the check above has read it: the enabled timer is the sign that
        // a quit began and that EndBusy is due.
        game().TimerUnloadMe->setEnabled(false);
        game().EverythingStopped = false;
        // The strip's timeout is run by hand, so that a message still on show does not reach the
        // next test.
        GameParts::messageStrip(game()).TimerMessageBox_Timer();
        EngineTest::TearDown();
    }

    int16_t value(const char *name) { return game().GetVariableValue(name); }

    // The record is returned by value, so a test can add a quit, a script or a message to its own
    // copy.
    static ActionRecordValues SetsToOne(const char *name) {
        ActionRecordValues r;
        r.variableChangeOn = 1;
        r.variableName = name;
        r.setToOne = 1;
        return r;
    }
};

// Both files hold a record for hotspot 3 but set different variables, so the values tell which
// file was used: lamp at 1 means the .mr3 record ran, door at 0 that the .fm3 record did not run
// as well.
TEST_F(ActionInterpreterTest, MergedActionsFileWinsOverTheOrdinaryOne) {
    fixture::writeHotspotActions(*builder, "Room", {{}, {}, SetsToOne("door")}, ".fm3");
    fixture::writeHotspotActions(*builder, "Room", {{}, {}, SetsToOne("lamp")}, ".mr3");
    game().MakeActionAndConsequences(3, 0, false);
    EXPECT_EQ(value("door"), 0);
    EXPECT_EQ(value("lamp"), 1);
}

TEST_F(ActionInterpreterTest, ZeroOneAndInvertApplyInThatOrder) {
    struct Case {
        int zero, one, invert;
        int16_t start, expected;
    };
    // The first row starts at 5, is set to 0, then to 1, and is inverted to 0; setting to one
    // before zero would end it at 1. The row 0, 1, 1 from 0 goes to 1 and back to 0, where
    // inverting first would leave 1.
    for (const Case &c : {Case{1, 1, 1, 5, 0}, Case{0, 0, 1, 0, 1}, Case{0, 0, 1, 1, 0}, Case{0, 1, 1, 0, 0},
                          Case{1, 0, 1, 0, 1}, Case{0, 1, 0, 0, 1}, Case{1, 0, 0, 1, 0}}) {
        ActionRecordValues r;
        r.groups = fixture::kNoGroups;
        r.variableChangeOn = 1;
        r.variableName = "gate";
        r.setToZero = c.zero, r.setToOne = c.one, r.invert = c.invert;
        fixture::writeHotspotActions(*builder, "Room", {r});
        // The start value is set again for every row, as the row before left its own result in
        // gate.
        game().ChangeVariableValue("gate", c.start, true);
        game().MakeActionAndConsequences(1, 0, false);
        EXPECT_EQ(value("gate"), c.expected) << c.zero << c.one << c.invert << " from " << c.start;
    }
}

TEST_F(ActionInterpreterTest, CoreRecordChangesRemovesShowsAndGoes) {
    ActionRecordValues r = SetsToOne("door");
    r.groups = fixture::kNoGroups;
    r.showMessage = 1;
    r.messageText = "The door opens.";
    r.remove = 1;
    r.goToFrameOn = 1;
    r.frameToGoTo = "Hall";
    fixture::writeHotspotActions(*builder, "Room", {{}, r});
    game().MakeActionAndConsequences(2, 0, false);
    EXPECT_EQ(value("door"), 1);
    ASSERT_EQ(game().Disappear().Count(), 1);
    // A removal is kept as a pair of frame name and hotspot number, here Room and 2. The name is
    // that of the frame where the action began, although the action ends in Hall.
    EXPECT_EQ(game().Disappear().Item(1).Name, "Room");
    EXPECT_EQ(game().Disappear().Item(1).Value, 2);
    // Without the strip flag the message is a box titled with the project.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, "The door opens.");
    EXPECT_EQ(boxes->last().title, general.ProjectTitle);
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbInformation);
    EXPECT_EQ(game().CurrentFrameName, "Hall");
}

TEST_F(ActionInterpreterTest, MessageInTheStripWhenTheRecordSaysSo) {
    ActionRecordValues r;
    r.groups = fixture::kMessagePlaceGroup;
    r.showMessage = 1;
    r.messageText = "In the strip";
    r.inStrip = true;
    fixture::writeHotspotActions(*builder, "Room", {r});
    game().MakeActionAndConsequences(1, 0, false);
    // No box and a visible strip together show that the message goes to one place and not to both.
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_FALSE(GameParts::messageStrip(game()).FrameMessageBox->isHidden());
    EXPECT_EQ(GameParts::messageStrip(game()).LabelMessageBox->Caption(), "In the strip");
}

TEST_F(ActionInterpreterTest, QuitEndsTheActionBeforeItsScriptAndFrameChange) {
    ActionRecordValues r = SetsToOne("door");
    r.quit = 1;
    r.goToFrameOn = 1;
    r.frameToGoTo = "Hall";
    r.scriptOn = true;
    r.script = "Action.GoToFrame |Hall|";
    fixture::writeHotspotActions(*builder, "Room", {r});
    // Zero is the marker for the check below: a script that ran would have put its hotspot's
    // number, 1, here.
    game().VBScriptAction.iHotspotNumber = 0;
    // MakeAction reports how the action ended: 1 for a quit, 2 for a new frame, 0 for neither. The
    // unload is checked after the second call, which goes through MakeActionAndConsequences.
    EXPECT_EQ(game().MakeAction(1, 0, false), 1);
    EXPECT_EQ(value("door"), 1) << "what came before the quit entry stays done";
    EXPECT_EQ(game().VBScriptAction.iHotspotNumber, 0) << "no script ran";
    EXPECT_EQ(game().CurrentFrameName, "Room");
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(game().TimerUnloadMe->Enabled()) << "the game starts unloading";
}

TEST_F(ActionInterpreterTest, AScriptedRecordMarksItsHotspotForTheScript) {
    ActionRecordValues r;
    r.scriptOn = true;
    r.script = "x = 1";
    fixture::writeHotspotActions(*builder, "Room", {{}, {}, r});
    // Zeroed first, so that the 3 found afterwards can only come from this action. The script
    // itself asks for nothing, so the transition number of 1 is not its doing either.
    game().VBScriptAction.iHotspotNumber = 0;
    game().MakeActionAndConsequences(3, 0, false);
    EXPECT_EQ(game().VBScriptAction.iHotspotNumber, 3);
    EXPECT_EQ(game().VBScriptAction.iTransitionNumber, 1) << "the requests were reset before the script";
}

TEST_F(ActionInterpreterTest, GoBackOpensTheLastVisitedFrame) {
    // This makes the history Room, Hall, which gives the action a frame to return to.
    game().OpenFrame("Hall", false, 0, 0);
    ActionRecordValues r;
    r.groups = fixture::kGoingBackGroup;
    r.goBack = 1;
    fixture::writeHotspotActions(*builder, "Hall", {r});
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(game().CurrentFrameName, "Room");
    // Going back takes Hall off the history instead of adding Room a second time.
    EXPECT_EQ(game().FramesHistory().entries(), QStringList({"Room"}));
    // With one visited frame there is nowhere to go back to.
    fixture::writeHotspotActions(*builder, "Room", {r});
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(game().CurrentFrameName, "Room");
}

// Frame backgrounds as red + 256 x green + 65536 x blue.
constexpr int kRedBackground = 0x0000FF;
constexpr int kGreenBackground = 0x00FF00;
constexpr int kBlueBackground = 0xFF0000;

// One pixel is enough to tell the frames apart, because their backgrounds differ in colour and no
// test here puts a picture at that corner.
QColor GameAreaColour(Game &game) {
    return game.PictureBox->grab().toImage().pixelColor(5, 5);
}

TEST_F(ActionInterpreterTest, TheScriptsFrameWinsOverTheRecordsOwn) {
    writeColourFrame("Room", kRedBackground);
    writeColourFrame("Hall", kGreenBackground);
    writeColourFrame("Cellar", kBlueBackground);
    // Room is already open from SetUp, but with its earlier background; opening it again brings
    // the red one to the screen.
    game().OpenFrame("Room", false, 0, 0);
    ASSERT_EQ(GameAreaColour(game()), QColor(Qt::red));
    ActionRecordValues r;
    r.goToFrameOn = 1;
    r.frameToGoTo = "Hall";
    r.scriptOn = true;
    r.script = "Action.GoToFrame |Cellar|";
    fixture::writeHotspotActions(*builder, "Room", {r});
    // Read after Room was reopened, so the difference counts only the openings the action causes.
    const unsigned openedBefore = GameParts::frameOpening(game()).OpenedCount;

    EXPECT_EQ(game().MakeAction(1, 0, false), 2) << "a new frame";
    EXPECT_EQ(game().CurrentFrameName, "Cellar");
    EXPECT_EQ(GameAreaColour(game()), QColor(Qt::blue));
    EXPECT_EQ(GameParts::frameOpening(game()).OpenedCount, openedBefore + 1)
        << "the record's frame is never opened";
    // Room stands here once although it was opened twice, so reopening the current frame adds no
    // entry.
    EXPECT_EQ(game().FramesHistory().entries(), QStringList({"Room", "Cellar"}));
}

TEST_F(ActionInterpreterTest, GoingBackNeedsAFrameBeforeTheOneOnScreen) {
    writeColourFrame("Room", kRedBackground);
    writeColourFrame("Hall", kGreenBackground);
    ActionRecordValues recordGoesBack;
    recordGoesBack.groups = fixture::kGoingBackGroup;
    recordGoesBack.goBack = 1;
    ActionRecordValues scriptGoesBack;
    scriptGoesBack.scriptOn = true;
    scriptGoesBack.script = "Action.GoToFrame |Last Visited Frame|";
    // The frames in visited are opened in order and the action belongs to the last of them. The
    // result is what MakeAction returns: 2 when it went back, 0 when there was nowhere to go.
    struct Case {
        const char *name;
        ActionRecordValues action;
        QStringList visited;
        int16_t result;
        QString frame;
        QColor seen;
        QStringList history;
    };
    const Case cases[] = {
        {"record, one frame", recordGoesBack, {"Room"}, 0, "Room", Qt::red, {"Room"}},
        {"record, two frames", recordGoesBack, {"Room", "Hall"}, 2, "Room", Qt::red, {"Room"}},
        {"script, one frame", scriptGoesBack, {"Hall"}, 0, "Hall", Qt::green, {"Hall"}},
        {"script, two frames", scriptGoesBack, {"Hall", "Room"}, 2, "Hall", Qt::green, {"Hall"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the history left by SetUp or by the case before; otherwise a case with one frame
        // would have an earlier one to go back to.
        resetGame();
        for (const QString &frame : c.visited)
            game().OpenFrame(frame, false, 0, 0);
        fixture::writeHotspotActions(*builder, c.visited.last(), {c.action});
        const unsigned openedBefore = GameParts::frameOpening(game()).OpenedCount;
        // A result of 2 goes with exactly one opening, so a refused step back must not reopen the
        // frame on screen either.
        const unsigned expectedOpenings = c.result == 2 ? 1 : 0;

        EXPECT_EQ(game().MakeAction(1, 0, false), c.result);
        EXPECT_EQ(game().CurrentFrameName, c.frame);
        EXPECT_EQ(GameAreaColour(game()), c.seen);
        EXPECT_EQ(GameParts::frameOpening(game()).OpenedCount, openedBefore + expectedOpenings);
        EXPECT_EQ(game().FramesHistory().entries(), c.history);
        // The request made by a script has to be used up even when it is refused, or a later
        // action could still follow it.
        EXPECT_EQ(game().VBScriptAction.sFrameToLoad, QString()) << "no request is left over";
    }
}

TEST_F(ActionInterpreterTest, PlayingMusicGoesOnUnlessTheRecordStopsIt) {
    ActionRecordValues r;
    r.groups = fixture::kMusicLoopsGroup;
    r.playMusic = 1;
    r.musicFile = "theme.mid";
    builder->writeBytes("Areas\\theme.mid", "MThd");
    builder->writeBytes("Areas\\other.mid", "MThd");
    fixture::writeHotspotActions(*builder, "Room", {r});
    game().MakeActionAndConsequences(1, 0, false);
    // Music plays on player 6, and a play state of 2 means that it is playing.
    media::FakeSoundPlayer &music = player(6);
    ASSERT_EQ(music.playState(), 2);
    EXPECT_TRUE(music.fileName().endsWith("theme.mid"));
    EXPECT_EQ(music.playCount(), 0) << "music loops unless the record says otherwise";

    // The new file alone does not interrupt: theme.mid still plays, so other.mid is passed over.
    r.musicFile = "other.mid";
    fixture::writeHotspotActions(*builder, "Room", {r});
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_TRUE(music.fileName().endsWith("theme.mid"));

    // With the stop flag theme.mid ends first and other.mid can start. Without looping the play
    // count is 1, where 0 stood for endless play.
    r.stopMusic = 1;
    r.musicLoops = false;
    fixture::writeHotspotActions(*builder, "Room", {r});
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_TRUE(music.fileName().endsWith("other.mid"));
    EXPECT_EQ(music.playCount(), 1);
    EXPECT_EQ(music.playState(), 2);
}

TEST_F(ActionInterpreterTest, ItemKeyIgnoresLetterCaseAndUnknownKeysDoNothing) {
    forms::ImageControl &rope = game().PickedObject->load(1);
    rope.Tag = "Rope";
    // The key joins the hotspot's number, an underscore, the item's tag and .drg. Dropping Rope on
    // hotspot 4 gives 4_Rope.drg, which has to match 4_rope.DRG.
    fixture::writeItemActions(*builder, "Room",
                              {{"2_rope.drg", SetsToOne("lamp")}, {"4_rope.DRG", SetsToOne("door")}});
    // The second argument is the index of the item in PickedObject; 0 runs the hotspot's own
    // action.
    game().MakeActionAndConsequences(4, 1, false);
    EXPECT_EQ(value("door"), 1);
    EXPECT_EQ(value("lamp"), 0);
    // The item has records for hotspots 2 and 4 but none for 3, and that is no error.
    game().MakeActionAndConsequences(3, 1, false);
    EXPECT_EQ(value("lamp"), 0);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    game().PickedObject->unload(1);
}

TEST_F(ActionInterpreterTest, ItemActionRemovesTheItemNotTheHotspot) {
    forms::ImageControl &rope = game().PickedObject->load(1);
    rope.Tag = "rope";
    ActionRecordValues r;
    r.remove = 1;
    fixture::writeItemActions(*builder, "Room", {{"1_rope.drg", r}});
    game().MakeActionAndConsequences(1, 1, false);
    // In a hotspot's own record the same flag adds an entry to Disappear; for an item it must add
    // none.
    EXPECT_EQ(game().Disappear().Count(), 0);
    game().PickedObject->unload(1);
}

TEST_F(ActionInterpreterTest, HotspotNumbersBelowOneRunNothing) {
    fixture::writeHotspotActions(*builder, "Room", {SetsToOne("door")});
    // The file does hold a first record, so these numbers must not slip through to it.
    for (int16_t index : {0, -1}) {
        EXPECT_EQ(game().MakeAction(index, 0, false), 0);
        EXPECT_EQ(value("door"), 0) << index;
    }
}

TEST_F(ActionInterpreterTest, MissingFilesAndRecordsDoNothingQuietly) {
    // The first call finds no action file at all; the second, below, finds a file with one record
    // and asks for number 2.
    game().MakeActionAndConsequences(1, 0, false);
    fixture::writeHotspotActions(*builder, "Room", {SetsToOne("door")});
    game().MakeActionAndConsequences(2, 0, false);
    EXPECT_EQ(value("door"), 0);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ActionInterpreterTest, TruncatedRecordShowsTheBoxAndTheGameGoesOn) {
    // The values stop partway through the record, so reading it runs past the end of the file.
    builder->writeValues("FramesData\\Room.fm3", {"hotspot", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, "door", 0, 1});
    EXPECT_EQ(game().MakeAction(1, 0, false), 0);
    EXPECT_EQ(
        errorSentences(),
        QStringList(" Unable to make the action associated with the hotspot #1. Input past end of file"));
    // A whole file replaces the broken one, to show that the failed read does not block later
    // actions.
    fixture::writeHotspotActions(*builder, "Room", {SetsToOne("door")});
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(value("door"), 1);
}

TEST_F(ActionInterpreterTest, AnActionNeverRunsOnIntoAGameResetMeanwhile) {
    ActionRecordValues r;
    r.groups = fixture::kNoGroups;
    r.showMessage = 1;
    r.messageText = "Wait";
    r.goToFrameOn = 1;
    r.frameToGoTo = "Hall";
    fixture::writeHotspotActions(*builder, "Room", {r});
    // The player starts a new game while the message box waits.
    boxes->setResponder([this](const forms::RecordedBox &) {
        // This runs inside the message box, while the action that opened it is still under way.
        // The frame change comes after the message in the record, so the action must notice the
        // reset and drop it.
        game().ResetAll(true);
        return forms::vbOK;
    });
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(game().CurrentFrameName, "Room");
}

} // namespace
