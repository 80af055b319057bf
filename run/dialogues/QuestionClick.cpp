// The handling of a click on a question: its first two scripts and hotspot
// actions, its answer, the end of the dialogue, the third script and action,
// and the questions offered next.
#include "dialogues/Dialogues.h"

#include "automation/VbError.h"
#include "common/DisplayMessage.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/WaitSeconds.h"
#include "core/HandlerDepth.h"
#include "core/MessageStrip.h"
#include "core/ScriptRunner.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

// The pause between two passes of the wait for the answer to go: short
// enough that the strip's click and timer are handled at once, long enough
// to leave the processor to others.
constexpr std::chrono::milliseconds kWaitPass(5);

// One question's handling, from the click to the questions offered next.
class QuestionHandling {
public:
    QuestionHandling(Dialogues &dialogues, GameState &state, MessageStrip &messageStrip,
                     ScriptRunner &scripts, Dialogues::Links &links)
        : dialogues_(dialogues), state_(state), messageStrip_(messageStrip), scripts_(scripts),
          links_(links) {}

    void Run(int16_t Index);

private:
    void RunScriptAndAction(const QString &script, int16_t hotspot);
    void ShowAnswer(const DialogueQuestion &question);
    void WaitUntilStripHidden();
    void ApplyShowAndHideLists(const DialogueQuestion &question);
    // A new game was started or loaded since the click: what this one was
    // doing belongs to the old game.
    bool NewGameSinceClick() const { return state_.NewGameGeneration != generation_; }
    bool Stopped() const { return state_.EverythingStopped || NewGameSinceClick(); }

    Dialogues &dialogues_;
    GameState &state_;
    MessageStrip &messageStrip_;
    ScriptRunner &scripts_;
    Dialogues::Links &links_;
    const unsigned generation_ = state_.NewGameGeneration;
};

void QuestionHandling::Run(int16_t Index) {
    const int q = dialogues_.lblDialogue().at(Index).Tag.toInt();
    std::vector<DialogueQuestion> &questions = dialogues_.Questions.DialogueQuestions;
    if (q < 1 || q >= static_cast<int>(questions.size()))
        throw automation::VbError(automation::errc::kSubscriptOutOfRange);
    questions[static_cast<size_t>(q)].AlreadyClicked = true;
    // Kept by value: whatever the scripts and actions do, the handling goes
    // on with the question the player clicked.
    const DialogueQuestion question = questions[static_cast<size_t>(q)];
    dialogues_.fmeDialogue->hide();

    RunScriptAndAction(question.Script1, question.HotspotAction1);
    if (NewGameSinceClick()) return;
    RunScriptAndAction(question.Script2, question.HotspotAction2);
    if (NewGameSinceClick()) return;
    ShowAnswer(question);
    if (Stopped()) return;
    if (question.EndsDialogue) dialogues_.CloseDialogue();
    if (Stopped()) return;
    RunScriptAndAction(question.Script3, question.HotspotAction3);
    if (Stopped() || question.EndsDialogue) return;
    // A script that closed the dialogue meanwhile closed it for good.
    if (!dialogues_.DialogueActive) return;
    ApplyShowAndHideLists(question);
    dialogues_.RuntimeDisplayQuestions();
}

void QuestionHandling::RunScriptAndAction(const QString &script, int16_t hotspot) {
    if (!script.isEmpty()) scripts_.ExecuteVBScriptAndConsequences(script, true);
    if (NewGameSinceClick()) return;
    // The dialogue stays open when the action changes the frame.
    if (hotspot > 0 && hotspot <= state_.CurrentFrameHotspotCount)
        links_.MakeActionAndConsequences(hotspot, 0, true);
}

void QuestionHandling::ShowAnswer(const DialogueQuestion &question) {
    if (question.TimedAnswer) {
        if (!question.AnswerText.isEmpty()) DisplayMessage(question.AnswerText, true, true);
        WaitSeconds(state_, question.AnswerTime, false);
        if (Stopped() || question.AnswerText.isEmpty()) return;
        messageStrip_.TimerMessageBox_Timer();
    } else if (!question.AnswerText.isEmpty()) {
        DisplayMessage(question.AnswerText, true, false);
        WaitUntilStripHidden();
    }
}

void QuestionHandling::WaitUntilStripHidden() {
    // The strip goes by its timer or the player's click on it; a halt or quit
    // hides the game area and stops that timer, so they end the wait too.
    const QWidget *strip = messageStrip_.FrameMessageBox;
    while (!strip->isHidden() && !Stopped()) {
        forms::processPendingEvents();
        std::this_thread::sleep_for(kWaitPass);
    }
}

void QuestionHandling::ApplyShowAndHideLists(const DialogueQuestion &question) {
    // An unknown ID names element 0, which is never shown.
    std::vector<DialogueQuestion> &questions = dialogues_.Questions.DialogueQuestions;
    for (int16_t id : question.IDsToShow)
        questions[static_cast<size_t>(dialogues_.FindQuestionIndex(id))].VisibleNow = true;
    for (int16_t id : question.IDsToHide)
        questions[static_cast<size_t>(dialogues_.FindQuestionIndex(id))].VisibleNow = false;
}

} // namespace

void Dialogues::RuntimeQuestionClick(int16_t Index) {
    HandlerScope running(runningHandlers_);
    ++clicksRunning_;
    try {
        QuestionHandling(*this, state_, messageStrip_, scripts_, links_).Run(Index);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Error in RuntimeQuestionClick. ") + ErrorDescription(error));
    }
    if (--clicksRunning_ == 0) LoadWaitingDialogue();
}
