// A dialogue across frame changes: kept by its own actions and by scripts,
// closed by other hotspot actions, never replaced by another frame's
// dialogue while open, and a new frame's dialogue opening only once the
// question being handled is done.
#include "DialogueFixtures.h"
#include "EngineTestGame.h"

#include "ActionFixtures.h"
#include "automation/Variant.h"
#include "common/ClassVariableVariant.h"
#include "common/VariantCollection.h"
#include "dialogues/Dialogues.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"

namespace {

// Follows one dialogue, opened on Start, while something moves the game to Second or Third. SetUp
// gives Start a hotspot that leads to Second, and Third a dialogue of its own; openStart then
// writes the question under test and opens Start. A click runs the question's scripts and hotspot
// actions, and the tests compare the current frame with DialogueFrame, which names the frame the
// dialogue came from. Scripts write to the variable Log where the moment of an event matters.
class DialogueFrameChangeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The variable file is written before the reset so that the new game knows Log.
        builder->writeVariables({}, {"Log"});
        resetGame();
        for (const char *frame : {"Start", "Second", "Third"})
            writeColourFrame(frame);
        writeHotspots("Start", {Hotspot{}});
        builder->writeHotspotCount("Start", 1);
        // Action 1 of Start goes to Second. The tests reach it in two ways, from a question and
        // from outside, and expect opposite results for the dialogue.
        fixture::ActionRecordValues toSecond;
        toSecond.goToFrameOn = 1;
        toSecond.frameToGoTo = "Second";
        fixture::writeHotspotActions(*builder, "Start", {toSecond});
        fixture::QuestionValues own;
        own.question = "Third's question";
        own.id = 1;
        // Stays hidden unless something shows it. Its ID 2 serves as bait for the show list of a
        // question from Start.
        fixture::QuestionValues later;
        later.question = "Third's later question";
        later.id = 2;
        later.visible = false;
        fixture::writeDialogue(*builder, "Third", {own, later});
    }

    std::string log() { return game().VariablesVariant().Item(1).Value.toString().toStdString(); }
    Dialogues &dialogue() { return GameParts::dialogues(game()); }
    QStringList captions() {
        QStringList list;
        // Index 0 is in the array but is no question, so it is left out.
        for (int index : dialogue().lblDialogue().indices())
            if (index != 0) list << dialogue().lblDialogue().at(index).Caption();
        return list;
    }
    void openStart(const fixture::QuestionValues &question) {
        fixture::writeDialogue(*builder, "Start", {question});
        // Emptied because a new game's variables start at 0, which would otherwise stand before
        // the first entry.
        game().ChangeVariableVariantValue("Log", automation::Variant::fromString(""));
        game().OpenFrame("Start", false, 0, 0);
        ASSERT_TRUE(dialogue().DialogueActive);
    }
    // Raises the label's own click event, so the whole handling has run when this returns.
    void click(int n) { dialogue().lblDialogue().at(n).events.Click(); }
};

TEST_F(DialogueFrameChangeTest, AQuestionsOwnHotspotActionChangesTheFrameAndTheDialogueStays) {
    fixture::QuestionValues q;
    q.question = "Shall we go?";
    q.hotspot1 = 1;
    openStart(q);

    click(1);

    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_TRUE(dialogue().DialogueActive);
    // The dialogue still belongs to Start although the game stands at Second.
    EXPECT_EQ(dialogue().DialogueFrame, "Start");
    EXPECT_FALSE(dialogue().fmeDialogue->isHidden());
    EXPECT_EQ(captions(), QStringList{"Shall we go?"});
}

TEST_F(DialogueFrameChangeTest, AnotherHotspotActionThatChangesTheFrameClosesTheDialogue) {
    fixture::QuestionValues q;
    q.question = "Q";
    openStart(q);

    // The same action as in the test before, but called while no question is being handled; that
    // alone decides that the dialogue closes.
    game().MakeActionAndConsequences(1, 0, false);

    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_EQ(dialogue().DialogueFrame, "");
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
}

TEST_F(DialogueFrameChangeTest, AScriptsFrameChangeKeepsTheOpenDialogueOverTheNewFramesOwn) {
    fixture::QuestionValues q;
    q.question = "Start's question";
    openStart(q);

    EXPECT_FALSE(game().ExecuteVBScriptAndConsequences("GoToFrame \"Third\""));

    EXPECT_EQ(game().CurrentFrameName, "Third");
    EXPECT_EQ(dialogue().DialogueFrame, "Start");
    EXPECT_EQ(captions(), QStringList{"Start's question"});
    // The list must be the old one as well as the labels: Third's questions may not be loaded
    // behind the open box.
    EXPECT_EQ(dialogue().Questions.DialogueQuestions[1].QuestionText, "Start's question");
}

TEST_F(DialogueFrameChangeTest, ANewFramesDialogueOpensOnceTheQuestionThatLeftForItIsHandled) {
    fixture::QuestionValues q;
    q.question = "Leave";
    // The dialogue has to be closed before the frame changes, as an open one would be kept and
    // Third's would not get its turn.
    q.script1 = "QuitDialogue : GoToFrame |Third|";
    // Runs after the move to Third. "False" in the log tells that Third's dialogue was still
    // waiting at that point.
    q.script3 = "Log.Value = Log.Value & |s3:| & DialogueCanvasObject.Visible & |;|";
    // Start has no question 2, but Third has a hidden one. Were the list applied after the new
    // dialogue had loaded, that question would appear.
    q.show = {2};
    openStart(q);

    click(1);

    // The clicked question ran to its end before the new list was read, and
    // its show list did not reach the new dialogue.
    EXPECT_EQ(log(), "s3:False;");
    EXPECT_EQ(game().CurrentFrameName, "Third");
    EXPECT_TRUE(dialogue().DialogueActive);
    EXPECT_EQ(dialogue().DialogueFrame, "Third");
    EXPECT_EQ(captions(), QStringList{"Third's question"});
    EXPECT_FALSE(dialogue().Questions.DialogueQuestions[2].VisibleNow);
    EXPECT_FALSE(dialogue().fmeDialogue->isHidden());
}

TEST_F(DialogueFrameChangeTest, ADialogueThatAQuestionsScriptClosedIsNotShownAgain) {
    fixture::QuestionValues q;
    q.question = "Enough";
    q.id = 1;
    q.script2 = "QuitDialogue";
    // The question names itself, so running the lists after the script had closed the dialogue
    // would offer it again.
    q.show = {1};
    openStart(q);

    click(1);

    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
    // Closed, a frame with a dialogue of its own opens it.
    game().OpenFrame("Third", false, 0, 0);
    EXPECT_EQ(dialogue().DialogueFrame, "Third");
    EXPECT_EQ(captions(), QStringList{"Third's question"});
}

TEST_F(DialogueFrameChangeTest, ClosingTheDialogueBeforeTheHandlingEndsDropsTheWaitingOne) {
    fixture::QuestionValues q;
    q.question = "Leave";
    q.script1 = "QuitDialogue : GoToFrame |Third|";
    // By now Start's dialogue is closed and Third's waits for the end of the handling. The second
    // QuitDialogue finds no open box, but takes the waiting one away.
    q.script2 = "QuitDialogue";
    openStart(q);

    click(1);

    // Only the dialogue is dropped; the frame change itself stands.
    EXPECT_EQ(game().CurrentFrameName, "Third");
    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
}

} // namespace
