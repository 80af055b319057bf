// The question box: its labels, colours and layout in twips standing on the
// bottom of the game area, and the look of it on screen.
#include "DialogueFixtures.h"
#include "EngineTestGame.h"

#include "common/ClassVariableVariant.h"
#include "common/VariantCollection.h"
#include "dialogues/Dialogues.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "game/GameParts.h"

#include <QImage>

namespace {

// Each test writes a frame and its dialogue to the game folder first, then calls OpenFrame, which
// reads the file, builds one label per offered question and sizes the box around them. The checks
// then read labels, box and question list through the Dialogues object of the running game.
// Questions are counted from 1 in file order, labels from 1 among the offered ones, so the two
// numbers part as soon as a question is hidden. Some tests change the question list by hand and
// display it again, others close the dialogue by a reset or a script.
const QColor kNotAsked(200, 200, 200);
const QColor kAsked(120, 120, 120);
// A white frame background: the colour number of RGB (255, 255, 255).
constexpr int kWhite = 0xFFFFFF;

class DialogueDisplayTest : public EngineTest {
protected:
    Dialogues &dialogue() { return GameParts::dialogues(game()); }
    forms::LabelControl &label(int n) { return dialogue().lblDialogue().at(n); }

    // The hidden question stands in the middle on purpose: label 1 is question 1 but label 2 is
    // question 3, so a mix-up of label and question numbers shows.
    void writeThreeQuestions() {
        writeColourFrame("Start", kWhite);
        fixture::QuestionValues first, second, third;
        first.question = "Who are you?";
        first.id = 1;
        second.question = "Not offered yet";
        second.id = 2;
        second.visible = false;
        third.question = "Where am I?";
        third.id = 3;
        fixture::writeDialogue(*builder, "Start", {first, second, third});
    }
};

TEST_F(DialogueDisplayTest, TheOfferedQuestionsStandInABoxOnTheBottomOfTheGameArea) {
    writeThreeQuestions();
    game().OpenFrame("Start", false, 0, 0);

    ASSERT_TRUE(dialogue().DialogueActive);
    EXPECT_EQ(dialogue().DialogueFrame, "Start");
    // Element 0 belongs to the array besides the labels of the questions, so two offered questions
    // give three indices.
    ASSERT_EQ(dialogue().lblDialogue().indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(label(1).Caption(), "Who are you?");
    EXPECT_EQ(label(2).Caption(), "Where am I?");
    // The tag leads from a label back to its question's position in the list. Here position and ID
    // are equal, so this test alone does not tell them apart.
    EXPECT_EQ(label(1).Tag, "1");
    EXPECT_EQ(label(2).Tag, "3");
    const int h1 = forms::heightTwips(&label(1));
    const int h2 = forms::heightTwips(&label(2));
    // Without some height the sums below would also hold for labels that take up no room.
    ASSERT_GT(h1, 0);
    EXPECT_EQ(forms::leftTwips(&label(1)), 360);
    EXPECT_EQ(forms::topTwips(&label(1)), 300);
    EXPECT_EQ(forms::leftTwips(&label(2)), 360);
    // Each label starts 90 twips under the one before. With a height of 240, the second would
    // stand at 300 + 240 + 90 = 630.
    EXPECT_EQ(forms::topTwips(&label(2)), 300 + h1 + 90);
    for (int n : {1, 2}) {
        EXPECT_EQ(label(n).ForeColor(), kNotAsked) << n;
        EXPECT_FALSE(label(n).isHidden()) << n;
    }

    // 640 x 480 pixels at 15 twips a pixel.
    const forms::PictureBox *box = dialogue().fmeDialogue;
    // The last label carries its gap of 90 too, before the lower margin of 300. Two labels of 240
    // give 300 + 330 + 330 + 300 = 1260, and the box's top is then 7200 - 1260 = 5940.
    const int height = 300 + (h1 + 90) + (h2 + 90) + 300;
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->BackColor(), QColor(Qt::black));
    EXPECT_EQ(forms::leftTwips(box), 0);
    EXPECT_EQ(forms::widthTwips(box), 640 * 15);
    EXPECT_EQ(forms::heightTwips(box), height);
    EXPECT_EQ(forms::topTwips(box), 480 * 15 - height);
}

TEST_F(DialogueDisplayTest, AQuestionAskedBeforeIsDarkerAndTheBoxFollowsTheOfferedQuestions) {
    writeThreeQuestions();
    game().OpenFrame("Start", false, 0, 0);
    // Measured while label 1 is still the old one; the sum at the end takes every label to be as
    // tall as this one.
    const int oneLabel = forms::heightTwips(&label(1)) + 90;

    // Only the data changes here. The labels follow when RuntimeDisplayQuestions builds them again
    // from VisibleNow and AlreadyClicked.
    dialogue().Questions.DialogueQuestions[1].AlreadyClicked = true;
    dialogue().Questions.DialogueQuestions[2].VisibleNow = true;
    dialogue().RuntimeDisplayQuestions();

    ASSERT_EQ(dialogue().lblDialogue().indices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(label(1).ForeColor(), kAsked);
    EXPECT_EQ(label(2).ForeColor(), kNotAsked);
    // Question 2 takes over label 2, and question 3 moves from label 2 to label 3.
    EXPECT_EQ(label(2).Tag, "2");
    EXPECT_EQ(label(3).Tag, "3");
    EXPECT_EQ(forms::heightTwips(dialogue().fmeDialogue), 300 + 3 * oneLabel + 300);
}

TEST_F(DialogueDisplayTest, TheCapturedGameAreaShowsTheBlackBoxAndTheGreyQuestions) {
    writeThreeQuestions();
    game().show();
    game().OpenFrame("Start", false, 0, 0);
    const QImage shot = game().PictureBox->grab().toImage();
    // The pixel positions below count on one image pixel for each game pixel; a scaled capture
    // would have another size and stop the test here.
    ASSERT_EQ(shot.size(), QSize(640, 480));

    // Twips to pixels: a top of 5940 would be row 396.
    const int boxTop = forms::topTwips(dialogue().fmeDialogue) / 15;
    // The row just above the box still shows the white frame, and the next one is black already,
    // which pins the edge to a single pixel row.
    EXPECT_EQ(shot.pixelColor(320, boxTop - 1), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(1, boxTop), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(639, 479), QColor(Qt::black));
    // The question lines are drawn in the light grey, 24 pixels in from the
    // left edge and 20 below the box's top.
    auto greyPixelsIn = [&](const QRect &area) {
        // Only the exact grey counts. Smoothed letter edges blend with the black and are left out,
        // so the checks ask for more than zero or for none, not for a certain number.
        int count = 0;
        // QRect's bottom and right are the last row and column inside the area, hence the
        // comparison with <=.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y) == kNotAsked) ++count;
        return count;
    };
    // The label's place in pixels: 360 / 15 = 24 from the left and 300 / 15 = 20 below the box's
    // top.
    const QRect firstLine(24, boxTop + 20, forms::widthTwips(&label(1)) / 15,
                          forms::heightTwips(&label(1)) / 15);
    EXPECT_GT(greyPixelsIn(firstLine), 0);
    // Columns 0 to 22, all left of the text, and then everything above the box must be free of the
    // grey.
    EXPECT_EQ(greyPixelsIn(QRect(0, boxTop, 23, 480 - boxTop)), 0);
    EXPECT_EQ(greyPixelsIn(QRect(0, 0, 640, boxTop)), 0);
}

TEST_F(DialogueDisplayTest, ADialogueWithEveryQuestionHiddenClosesAtOnce) {
    writeColourFrame("Start");
    fixture::QuestionValues hidden;
    hidden.question = "Later";
    hidden.visible = false;
    // Two questions, so that the count checked at the end can't be mistaken for an empty list.
    fixture::writeDialogue(*builder, "Start", {hidden, hidden});

    game().OpenFrame("Start", false, 0, 0);

    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_EQ(dialogue().DialogueFrame, "");
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
    // Closing leaves the questions that were read in place; only the open state, the frame name
    // and the box are reset.
    EXPECT_EQ(dialogue().Questions.DialogueQuestionCount, 2);
}

TEST_F(DialogueDisplayTest, AQuestionIsFoundByItsIdTheFirstOfTwinsWinning) {
    writeColourFrame("Start");
    fixture::QuestionValues q;
    q.question = "Q";
    std::vector<fixture::QuestionValues> questions(3, q);
    questions[0].id = 5;
    questions[1].id = 7;
    questions[2].id = 5;
    fixture::writeDialogue(*builder, "Start", questions);
    game().OpenFrame("Start", false, 0, 0);

    // Pairs of an ID and the position expected for it. Positions start at 1, so 0 is free to mean
    // "not found"; ID 5 stands at 1 and 3, and the answer is 1.
    const std::pair<int16_t, int16_t> cases[] = {{5, 1}, {7, 2}, {9, 0}, {0, 0}, {-5, 0}};
    for (const auto &[id, position] : cases)
        EXPECT_EQ(dialogue().FindQuestionIndex(id), position) << id;
    // The search goes by the count and not by the size of the list: question 1 still holds ID 5,
    // but is no longer found.
    dialogue().Questions.DialogueQuestionCount = 0;
    EXPECT_EQ(dialogue().FindQuestionIndex(5), 0);
}

TEST_F(DialogueDisplayTest, TheNewGameResetClosesTheDialogue) {
    writeThreeQuestions();
    game().OpenFrame("Start", false, 0, 0);
    // Makes sure that the closed state below comes from the reset and not from a dialogue that
    // never opened.
    ASSERT_TRUE(dialogue().DialogueActive);

    game().ResetAll(false);

    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_EQ(dialogue().DialogueFrame, "");
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
}

TEST_F(DialogueDisplayTest, ScriptsReachTheBoxAndItsQuestionsAndCloseTheDialogue) {
    writeThreeQuestions();
    // The variable has to be in the game folder before the reset, so that the script finds Seen in
    // the new game.
    builder->writeVariables({}, {"Seen"});
    resetGame();
    game().OpenFrame("Start", false, 0, 0);

    // The value is put together before QuitDialogue runs, so the box still counts as visible.
    // DialogueObject(2) is label 2, whose tag names question 3. The message box text is fetched
    // only if the check fails, so no box needs to exist otherwise.
    EXPECT_FALSE(game().ExecuteVBScript(
        "Seen.Value = DialogueCanvasObject.Visible & \"/\" & DialogueObject(2).Tag\r\nQuitDialogue"))
        << boxes->last().prompt.toStdString();

    EXPECT_EQ(game().VariablesVariant().Item(1).Value.toString(), "True/3");
    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
}

} // namespace
