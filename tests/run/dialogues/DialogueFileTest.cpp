// The dialogue file as the authoring tool writes it, read complete and
// broken in the ways a damaged or hand-edited game leaves it.
#include "DialogueFixtures.h"
#include "EngineTestGame.h"
#include "ErrorNumber.h"

#include "automation/VbError.h"
#include "dialogues/DialogueFile.h"
#include "dialogues/Dialogues.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "system/ValueFile.h"

namespace {

namespace errc = automation::errc;

// Checks the reading of a dialogue file on two levels. The first tests write a list of values,
// read it straight into a DialogueContents and compare the error number and whatever was filled in
// before the error. The later ones go through OpenFrame or LoadDialogue and look at what the game
// makes of a broken or absent file. The contents are passed by reference, so they can still be
// examined after a failed read. Question slots start at 1 throughout, and slot 0 is only a filler.
class DialogueFileTest : public EngineTest {
protected:
    // Writes the values as the frame's dialogue file and reads it back.
    int read(const fixture::Values &values, DialogueContents &contents) {
        // The place must be the one DialogueFileOf("Start") names, or the reader would open
        // another file.
        builder->writeValues("FramesData\\Start.dlg", values);
        // Gives 0 when the reading ends without an error, otherwise the number of the error
        // raised.
        return errorOf([&] {
            sys::ValueFileReader file(DialogueFileOf("Start"));
            ReadDialogueFile(file, contents);
        });
    }
};

TEST_F(DialogueFileTest, EveryValueOfAQuestionLandsInItsField) {
    // Values of the same kind differ from each other, such as the hotspots 1, 2 and 3, so that two
    // swapped fields can't go unnoticed.
    fixture::QuestionValues q;
    q.question = "Who are you?";
    q.answer = "A traveller.";
    q.script1 = "Message |one|";
    q.script2 = "Message |two|";
    q.script3 = "Message |three|";
    q.id = 7;
    q.visible = false;
    q.ends = true;
    q.hotspot1 = 1, q.hotspot2 = 2, q.hotspot3 = 3;
    // The lists have different lengths and shift all values after them. If one were read too short
    // or too long, the answer time and the whole second question would land in wrong fields.
    q.show = {4, 5};
    q.hide = {6};
    q.answerTime = 2.5;
    q.timed = true;
    fixture::QuestionValues second;
    // All else keeps its default: empty lists, no timing, visible. The negative ID shows that IDs
    // are read with their sign.
    second.question = "Where?";
    second.id = -3;
    DialogueContents contents;
    ASSERT_EQ(read(fixture::dialogueValues({q, second}), contents), 0);

    ASSERT_EQ(contents.DialogueQuestionCount, 2);
    // One more than the count, for the unused slot 0.
    ASSERT_EQ(contents.DialogueQuestions.size(), 3u);
    const DialogueQuestion &first = contents.DialogueQuestions[1];
    EXPECT_EQ(first.QuestionText, "Who are you?");
    EXPECT_EQ(first.AnswerText, "A traveller.");
    // The bars of the file become double quotes while reading, so the scripts are ready to run
    // from here on.
    EXPECT_EQ(first.Script1, "Message \"one\"");
    EXPECT_EQ(first.Script2, "Message \"two\"");
    EXPECT_EQ(first.Script3, "Message \"three\"");
    EXPECT_EQ(first.QuestionID, 7);
    EXPECT_FALSE(first.VisibleAtStart);
    // The current visibility starts out as the one stored for the start of the dialogue.
    EXPECT_FALSE(first.VisibleNow);
    EXPECT_TRUE(first.EndsDialogue);
    EXPECT_EQ(first.HotspotAction1, 1);
    EXPECT_EQ(first.HotspotAction2, 2);
    EXPECT_EQ(first.HotspotAction3, 3);
    EXPECT_EQ(first.IDsToShow, (QList<int16_t>{4, 5}));
    EXPECT_EQ(first.IDsToHide, (QList<int16_t>{6}));
    EXPECT_DOUBLE_EQ(first.AnswerTime, 2.5);
    EXPECT_TRUE(first.TimedAnswer);
    EXPECT_FALSE(first.AlreadyClicked);
    const DialogueQuestion &last = contents.DialogueQuestions[2];
    EXPECT_EQ(last.QuestionText, "Where?");
    EXPECT_EQ(last.QuestionID, -3);
    EXPECT_TRUE(last.VisibleNow);
    EXPECT_TRUE(last.IDsToShow.isEmpty());
    EXPECT_FALSE(last.TimedAnswer);
}

TEST_F(DialogueFileTest, BrokenFilesKeepTheQuestionsReadBeforeTheFault) {
    fixture::QuestionValues a;
    a.question = "A";
    a.id = 1;
    fixture::QuestionValues b;
    b.question = "B";
    b.id = 2;
    // The header holds twelve values with the count; the ID is a question's
    // sixth value.
    constexpr int kFirstQuestion = 12;
    constexpr int kIdOffset = 5;
    fixture::Values textForId = fixture::dialogueValues({a, b});
    // Index 12 + 5 = 17. The five texts before it read well, and the reading stops at the number.
    textForId[kFirstQuestion + kIdOffset] = "seven";
    fixture::Values truncated = fixture::dialogueValues({a, b});
    // A question ends in six single values after its lists. Without the last four, the second
    // question breaks off after its answer time and one more value.
    truncated.resize(truncated.size() - 4);
    fixture::Values listBeyondTheEnd = fixture::dialogueValues({a});
    // Keeps the header and the eleven values before the first list, 23 in all. The two added
    // values then announce five IDs and supply one.
    listBeyondTheEnd.resize(kFirstQuestion + 11);
    listBeyondTheEnd.push_back(5);
    listBeyondTheEnd.push_back(1);

    // The error and the state expected after reading; the length of visibleNow also fixes the
    // expected number of question slots.
    struct Case {
        const char *name;
        fixture::Values values;
        int error;
        int count;
        std::vector<bool> visibleNow; // questions 1, 2, ...
    };
    // The count and the slots are set before the first question is read: with three counted and
    // one written, all three slots exist. A question gets its VisibleNow only when it is complete,
    // so the one that breaks off stays false although its visible flag was read. A negative count
    // is kept as it is, but leaves slot 0 alone.
    const Case cases[] = {
        {"no question", fixture::dialogueValues({}), 0, 0, {}},
        {"two complete questions", fixture::dialogueValues({a, b}), 0, 2, {true, true}},
        {"the file ends inside the second question", truncated, errc::kInputPastEndOfFile, 2, {true, false}},
        {"a text where the first ID stands", textForId, errc::kTypeMismatch, 2, {false, false}},
        {"more questions counted than written",
         fixture::dialogueValues({a}, 3),
         errc::kInputPastEndOfFile,
         3,
         {true, false, false}},
        {"an ID list longer than the file", listBeyondTheEnd, errc::kInputPastEndOfFile, 1, {false}},
        {"a negative count", fixture::dialogueValues({}, -1), errc::kSubscriptOutOfRange, -1, {}},
        {"an empty file", {}, errc::kInputPastEndOfFile, 0, {}},
    };
    for (const Case &c : cases) {
        // New for each case, so nothing read in the case before can pass for a result.
        DialogueContents contents;
        EXPECT_EQ(read(c.values, contents), c.error) << c.name;
        EXPECT_EQ(contents.DialogueQuestionCount, c.count) << c.name;
        // Stops the test before the loop could reach past the end of a list that is too short.
        ASSERT_EQ(contents.DialogueQuestions.size(), c.visibleNow.size() + 1) << c.name;
        for (size_t i = 0; i < c.visibleNow.size(); ++i)
            EXPECT_EQ(contents.DialogueQuestions[i + 1].VisibleNow, c.visibleNow[i])
                << c.name << " " << i + 1;
    }
}

TEST_F(DialogueFileTest, ABrokenFileIsReportedAndOpensNoDialogue) {
    writeColourFrame("Start");
    fixture::QuestionValues a;
    a.question = "A";
    fixture::Values values = fixture::dialogueValues({a, a});
    // The first question stays whole, so the dialogue would have something to offer if the part
    // already read were used.
    values.resize(values.size() - 4);
    builder->writeValues("FramesData\\Start.dlg", values);

    game().OpenFrame("Start", false, 0, 0);

    // There must be a box before last() is asked for it, and a single one: the error is reported
    // once.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, "Error loading the dialogue.\n\nInput past end of file");
    EXPECT_EQ(boxes->last().title, "Error");
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbOKOnly + forms::vbCritical);
    EXPECT_FALSE(GameParts::dialogues(game()).DialogueActive);
    EXPECT_EQ(GameParts::dialogues(game()).DialogueFrame, "");
    EXPECT_TRUE(GameParts::dialogues(game()).fmeDialogue->isHidden());
}

TEST_F(DialogueFileTest, AFrameWithoutDialogueFileLeavesNoQuestions) {
    writeColourFrame("Start");
    fixture::QuestionValues a;
    a.question = "A";
    // Only Other gets a dialogue. Loading it first fills the list, so the zero further down shows
    // that old questions are cleared and not merely that none were ever read.
    fixture::writeDialogue(*builder, "Other", {a});
    // LoadDialogue goes by the current frame's name; setting it directly avoids OpenFrame, which
    // would load the dialogue by itself.
    game().CurrentFrameName = "Other";
    GameParts::dialogues(game()).LoadDialogue();
    ASSERT_EQ(GameParts::dialogues(game()).Questions.DialogueQuestionCount, 1);
    // An open dialogue is kept against another frame's, so it has to be closed before the next
    // load can take effect.
    GameParts::dialogues(game()).CloseDialogue();

    game().CurrentFrameName = "Start";
    GameParts::dialogues(game()).LoadDialogue();

    EXPECT_EQ(GameParts::dialogues(game()).Questions.DialogueQuestionCount, 0);
    EXPECT_EQ(GameParts::dialogues(game()).Questions.DialogueQuestions.size(), 1u);
    EXPECT_FALSE(GameParts::dialogues(game()).DialogueActive);
    // A frame need not have a dialogue, so the absent file is no error and brings up no message.
    EXPECT_TRUE(boxes->boxes().empty());
}

} // namespace
