// A click on a question: the order of its scripts, hotspot actions and
// answer, the end of the dialogue, the questions offered next, timed
// answers, and a halt while the answer is waited for.
#include "DialogueFixtures.h"
#include "EngineTestGame.h"

#include "ActionFixtures.h"
#include "automation/Variant.h"
#include "common/ClassVariableVariant.h"
#include "common/StopRoutines.h"
#include "common/VariantCollection.h"
#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"

#include <QTimer>

#include <functional>

namespace {

// Clicks on question labels and reads the order of events from the variable Log. Scripts, hotspot
// actions and the answer watcher each append an entry ending in ";", so one string comparison
// covers order, omissions and repetitions. The click returns only when the question is handled,
// including the wait for its answer; whatever must happen during the wait is therefore arranged
// beforehand with onAnswer. A test writes its questions, calls open, which empties the log, and
// then clicks. Most tests also look at VisibleNow or the labels to see what is offered next.
const QColor kAsked(120, 120, 120);

class QuestionClickTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        builder->writeVariables({}, {"Log"});
        resetGame();
        writeColourFrame("Start");
        writeColourFrame("Second");
        // Three hotspots, with one action each that logs h1, h2 or h3. This makes 1 to 3 the valid
        // numbers for a question's hotspot fields.
        writeHotspots("Start", {Hotspot{}, Hotspot{}, Hotspot{}});
        builder->writeHotspotCount("Start", 3);
        std::vector<fixture::ActionRecordValues> actions(3);
        for (int n = 1; n <= 3; ++n) {
            // Hotspots count from 1, the vector from 0.
            actions[n - 1].scriptOn = true;
            actions[n - 1].script = logScript(QStringLiteral("h%1").arg(n));
        }
        fixture::writeHotspotActions(*builder, "Start", actions);
    }
    void TearDown() override {
        // The timer's callback uses the game, so it has to be gone before the base class takes the
        // game down.
        watcher.reset();
        game().PictureBox->show();
        EngineTest::TearDown();
    }

    // A script line that writes `entry` and ";" to the log.
    static QString logScript(const QString &entry) {
        // The bars turn into double quotes when the file is read: logScript("s1") becomes
        // Log.Value = Log.Value & "s1;".
        return QStringLiteral("Log.Value = Log.Value & |%1;|").arg(entry);
    }
    std::string log() { return game().VariablesVariant().Item(1).Value.toString().toStdString(); }
    // Writes the same form of entry from the test's side, so events seen by the watcher line up
    // with those from scripts.
    void addToLog(const QString &entry) {
        game().ChangeVariableVariantValue(
            "Log", automation::Variant::fromString(QString::fromStdString(log()) + entry + ";"));
    }

    Dialogues &dialogue() { return GameParts::dialogues(game()); }
    // Takes the question's position in the list, which is neither its ID nor its label number.
    bool offered(int question) { return dialogue().Questions.DialogueQuestions[question].VisibleNow; }
    QStringList captions() {
        QStringList list;
        for (int index : dialogue().lblDialogue().indices())
            if (index != 0) list << dialogue().lblDialogue().at(index).Caption();
        return list;
    }

    void open(const std::vector<fixture::QuestionValues> &questions) {
        fixture::writeDialogue(*builder, "Start", questions);
        // A variable starts at 0 and not empty; without this the log would begin with "0".
        game().ChangeVariableVariantValue("Log", automation::Variant::fromString(""));
        game().OpenFrame("Start", false, 0, 0);
        ASSERT_TRUE(dialogue().DialogueActive);
    }

    // The player's click on question label n.
    void click(int n) { dialogue().lblDialogue().at(n).events.Click(); }

    // Once the answer stands in the strip: logs it, then does `then` (by
    // default the player's click on the strip).
    void onAnswer(std::function<void()> then = {}) {
        // Replaces an earlier watcher, whose timer ends with it.
        watcher = std::make_unique<QTimer>();
        // The click under test doesn't return while the answer stands, so the strip is polled from
        // a timer that fires during that wait.
        watcher->setInterval(5);
        QObject::connect(watcher.get(), &QTimer::timeout, [this, then] {
            MessageStrip &strip = GameParts::messageStrip(game());
            // No answer yet; the next tick looks again.
            if (strip.FrameMessageBox->isHidden()) return;
            // Stopped before anything else, so that the answer is logged once even if the step
            // below keeps the event loop running.
            watcher->stop();
            // The caption is logged before the strip is dismissed, which places the answer between
            // the steps around it.
            addToLog("answer:" + strip.LabelMessageBox->Caption());
            if (then)
                then();
            else
                strip.FrameMessageBox->events.Click();
        });
        watcher->start();
    }

    // Held by the fixture because the timer has to live on after onAnswer returns, until the click
    // has come to its wait.
    std::unique_ptr<QTimer> watcher;
};

TEST_F(QuestionClickTest, ScriptsActionsAndTheAnswerRunInTheirOrderAndTheListsChangeTheOffer) {
    fixture::QuestionValues asked;
    asked.question = "Tell me";
    asked.answer = "Here it is";
    asked.id = 10;
    asked.script1 = logScript("s1");
    asked.script2 = logScript("s2");
    // Logs whether the strip and the question box are visible when the third script runs. Both are
    // expected to be away at that time.
    asked.script3 = "Log.Value = Log.Value & |s3:| & MessageCanvasObject.Visible & |/| & "
                    "DialogueCanvasObject.Visible & |;|";
    asked.hotspot1 = 1, asked.hotspot2 = 2, asked.hotspot3 = 3;
    // The question offers its successor and removes itself, so the single label left must be
    // rebuilt for question 2.
    asked.show = {20};
    asked.hide = {10};
    fixture::QuestionValues next;
    next.question = "And then?";
    next.id = 20;
    next.visible = false;
    open({asked, next});
    // Has to come before the click, which would otherwise wait for an answer that nobody
    // dismisses.
    onAnswer();

    click(1);

    // Each script comes before the hotspot action of the same number. The answer stands after the
    // second pair, and the third pair waits until it is gone.
    EXPECT_EQ(log(), "s1;h1;s2;h2;answer:Here it is;s3:False/False;h3;");
    EXPECT_TRUE(dialogue().Questions.DialogueQuestions[1].AlreadyClicked);
    EXPECT_FALSE(offered(1));
    EXPECT_TRUE(offered(2));
    EXPECT_EQ(captions(), QStringList{"And then?"});
    // The tag is the position 2 and not the ID 20.
    EXPECT_EQ(dialogue().lblDialogue().at(1).Tag, "2");
    EXPECT_TRUE(dialogue().DialogueActive);
    EXPECT_FALSE(dialogue().fmeDialogue->isHidden());
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(QuestionClickTest, AQuestionThatEndsTheDialogueRunsItsThirdStepsAfterClosingButNoLists) {
    fixture::QuestionValues farewell;
    farewell.question = "Goodbye";
    farewell.ends = true;
    farewell.script3 = "Log.Value = Log.Value & |s3:| & DialogueCanvasObject.Visible & |;|";
    farewell.hotspot3 = 3;
    // Matches the hidden question below, which would become visible if the lists were still worked
    // through.
    farewell.show = {2};
    fixture::QuestionValues other;
    other.question = "Hidden";
    other.id = 2;
    other.visible = false;
    open({farewell, other});

    // No watcher is needed: without an answer text and without timing there is nothing to wait
    // for.
    click(1);

    EXPECT_EQ(log(), "s3:False;h3;");
    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_EQ(dialogue().DialogueFrame, "");
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
    EXPECT_FALSE(offered(2));
}

TEST_F(QuestionClickTest, AQuestionAskedAgainStaysDarkerAndRunsEveryStepAgain) {
    fixture::QuestionValues again;
    again.question = "Again?";
    again.script1 = logScript("s1");
    again.script3 = logScript("s3");
    open({again});

    click(1);
    ASSERT_EQ(dialogue().lblDialogue().at(1).ForeColor(), kAsked);
    // The same number works again because the question, asked but not hidden, gets label 1 once
    // more when the labels are rebuilt.
    click(1);

    EXPECT_EQ(log(), "s1;s3;s1;s3;");
    EXPECT_EQ(dialogue().lblDialogue().at(1).ForeColor(), kAsked);
    EXPECT_EQ(captions(), QStringList{"Again?"});
}

TEST_F(QuestionClickTest, HotspotNumbersOutsideTheFrameAreIgnored) {
    struct Case {
        int hotspot;
        const char *log;
    };
    // Just below, far below and just above the range, then both ends of it. The bad numbers must
    // log nothing and, as open and click go on working, stop nothing.
    for (const Case &c : {Case{0, ""}, Case{-1, ""}, Case{4, ""}, Case{3, "h3;"}, Case{1, "h1;"}}) {
        fixture::QuestionValues q;
        q.question = "Q";
        // The same number in all three places, so a valid 3 gives "h3;h3;h3;" and an invalid one
        // an empty log.
        q.hotspot1 = q.hotspot2 = q.hotspot3 = c.hotspot;
        open({q});
        click(1);
        std::string expected;
        for (int n = 0; n < 3; ++n)
            expected += c.log;
        EXPECT_EQ(log(), expected) << c.hotspot;
        // The next case starts with no dialogue open and reads its own file.
        dialogue().CloseDialogue();
    }
}

TEST_F(QuestionClickTest, ShowAndHideListsGoByIdAndHidingWins) {
    struct Case {
        const char *name;
        QList<int> show, hide;
        std::vector<bool> offered; // questions 1 to 4 afterwards
    };
    // The show list runs before the hide list. In the third case 30 turns question 3 on, then 30
    // and 10 turn questions 3 and 1 off, and nothing is left.
    const Case cases[] = {
        {"shows by ID", {30}, {}, {true, false, true, false}},
        {"an unknown ID changes nothing", {99}, {98}, {true, false, false, false}},
        {"a question in both lists ends hidden", {30}, {30, 10}, {false, false, false, false}},
        {"twin IDs: only the first is shown", {20}, {}, {true, true, false, false}},
    };
    for (const Case &c : cases) {
        fixture::QuestionValues asked;
        asked.question = "Asked";
        asked.id = 10;
        asked.show = c.show;
        asked.hide = c.hide;
        std::vector<fixture::QuestionValues> questions = {asked};
        // The fourth question has the second's ID.
        for (int id : {20, 30, 20}) {
            // Questions 2 to 4 start hidden, so each true among them was brought about by the show
            // list.
            fixture::QuestionValues q;
            q.question = QString::number(id);
            q.id = id;
            q.visible = false;
            questions.push_back(q);
        }
        open(questions);
        click(1);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(offered(n), c.offered[n - 1]) << c.name << " " << n;
        dialogue().CloseDialogue();
    }
}

TEST_F(QuestionClickTest, TimedAnswersStandForTheirTimeAndGo) {
    fixture::QuestionValues quick;
    quick.question = "Quick";
    quick.answer = "At once";
    quick.timed = true;
    // A time of 0 still puts the text in the strip, but the handling goes on by itself without a
    // click.
    quick.answerTime = 0;
    quick.script3 = "Log.Value = Log.Value & MessageCanvasObject.Visible & |;|";
    fixture::QuestionValues pause;
    // Has a time but no answer text: a plain pause, which leaves the strip untouched.
    pause.question = "Pause";
    pause.timed = true;
    pause.answerTime = 0.01;
    pause.script3 = quick.script3;
    open({quick, pause});

    click(1);
    EXPECT_EQ(log(), "False;");
    EXPECT_EQ(GameParts::messageStrip(game()).LabelMessageBox->Caption(), "At once");

    // A mark that would be overwritten if the pause put its empty answer into the strip.
    GameParts::messageStrip(game()).LabelMessageBox->setCaption("before");
    click(2);
    EXPECT_EQ(log(), "False;False;");
    EXPECT_EQ(GameParts::messageStrip(game()).LabelMessageBox->Caption(), "before");
}

TEST_F(QuestionClickTest, AHaltWhileTheAnswerIsShownEndsTheWaitAndTheHandling) {
    fixture::QuestionValues q;
    q.question = "Q";
    q.answer = "Wait for it";
    q.script3 = logScript("s3");
    // The question would hide itself in the last step. That it is still offered afterwards shows
    // that the handling broke off before the lists.
    q.hide = {1};
    q.id = 1;
    open({q});
    // Halts the game in place of the click on the strip, so only the halt can end the wait.
    onAnswer([this] { HaltGame(game()); });

    click(1);

    // The third script is absent: the steps after the answer are skipped and not merely delayed.
    EXPECT_EQ(log(), "answer:Wait for it;");
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(offered(1));
    EXPECT_TRUE(dialogue().DialogueActive);
}

TEST_F(QuestionClickTest, AQuitWhileTheAnswerIsShownEndsTheWait) {
    fixture::QuestionValues q;
    q.question = "Q";
    q.answer = "Wait for it";
    q.script3 = logScript("s3");
    open({q});
    // Starts the unloading from inside the wait. The click must still return before the game can
    // go.
    onAnswer([this] { game().StartUnloading(); });

    click(1);

    EXPECT_EQ(log(), "answer:Wait for it;");
    EXPECT_TRUE(game().EverythingStopped);
    // The window goes once the click has returned.
    GameParts::TimerUnloadMe_Timer(game());
    EXPECT_FALSE(game().IsLoaded());
}

TEST_F(QuestionClickTest, ANewGameStartedByTheQuestionEndsItsHandling) {
    fixture::QuestionValues q;
    q.question = "Start over";
    // The reset happens in the middle of the handling, so every later step would act on the new
    // game if it were not stopped.
    q.script1 = "WindowObject.ResetAll True";
    q.script2 = logScript("s2");
    // No watcher is set up, since the handling should end before the answer's turn comes.
    q.answer = "Never shown";
    q.script3 = logScript("s3");
    open({q});

    click(1);

    // The new game's variables start at 0, and nothing of the old question
    // ran into it.
    EXPECT_EQ(log(), "0");
    EXPECT_TRUE(GameParts::messageStrip(game()).FrameMessageBox->isHidden());
    EXPECT_FALSE(dialogue().DialogueActive);
    EXPECT_TRUE(dialogue().fmeDialogue->isHidden());
}

TEST_F(QuestionClickTest, AClickOnALabelThatIsGoneIsReported) {
    fixture::QuestionValues q;
    q.question = "Q";
    open({q});

    // Called directly, since a label that doesn't exist has no click event to raise.
    dialogue().RuntimeQuestionClick(5);

    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_TRUE(errorSentences().at(0).startsWith(" Error in RuntimeQuestionClick. "))
        << errorSentences().at(0).toStdString();
    // The failed click is reported without harm to the open dialogue, which stays as it was.
    EXPECT_TRUE(dialogue().DialogueActive);
}

} // namespace
