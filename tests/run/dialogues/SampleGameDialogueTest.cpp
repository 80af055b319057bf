// The sample game's keeper at the lighthouse: one question shows another and
// goes, one has a timed answer, one ends the talk.
#include "EngineTestGame.h"

#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"

#include <QTimer>

namespace {

// Runs against the sample game in SAMPLE_GAME_DIR, reset before each test. The helpers find
// answers and questions by caption, so the test does not depend on which index a label gets when
// the list of questions changes.
class SampleGameDialogueTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSampleGame(QStringLiteral(SAMPLE_GAME_DIR));
        resetGame();
    }

    Dialogues &dialogue() { return GameParts::dialogues(game()); }
    QStringList offered() {
        QStringList list;
        // Element 0 is left out of the list; the questions on offer start after it.
        for (int index : dialogue().lblDialogue().indices())
            if (index != 0) list << dialogue().lblDialogue().at(index).Caption();
        return list;
    }
    // Returns 0 when no label has the caption, so a misspelt caption makes the caller click
    // element 0 instead of stopping the test.
    int labelOf(const QString &caption) {
        for (int index : dialogue().lblDialogue().indices())
            if (dialogue().lblDialogue().at(index).Caption() == caption) return index;
        return 0;
    }
};

TEST_F(SampleGameDialogueTest, TheKeeperAnswersShowsAnotherQuestionAndSaysGoodbye) {
    game().OpenFrame("Lighthouse", false, 0, 0);
    ASSERT_TRUE(dialogue().DialogueActive);
    EXPECT_EQ(offered(), (QStringList{"Who keeps this light?", "Goodbye."}));
    const DialogueQuestion &lonely = dialogue().Questions.DialogueQuestions[3];
    EXPECT_TRUE(lonely.TimedAnswer);
    EXPECT_GT(lonely.AnswerTime, 0);

    // The player reads the answer and clicks the strip away.
    QString answer;
    // The answer is compared right after the click returns, so it has to be read and dismissed
    // while the click is still being handled. The timer therefore runs before the first click and
    // looks every 5 ms.
    QTimer reader;
    reader.setInterval(5);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        MessageStrip &strip = GameParts::messageStrip(game());
        if (strip.FrameMessageBox->isHidden()) return;
        answer = strip.LabelMessageBox->Caption();
        strip.FrameMessageBox->events.Click();
    });
    reader.start();
    dialogue().lblDialogue().at(labelOf("Who keeps this light?")).events.Click();
    EXPECT_EQ(answer, "I have kept it these forty years.");
    // The question asked has gone, and the one it reveals comes after those already there.
    EXPECT_EQ(offered(), (QStringList{"Goodbye.", "Is it lonely out here?"}));

    dialogue().lblDialogue().at(labelOf("Goodbye.")).events.Click();
    reader.stop();
    EXPECT_EQ(answer, "Mind the rocks on your way.");
    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

} // namespace
