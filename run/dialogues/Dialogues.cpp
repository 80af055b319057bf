/*
 * Loads a frame's dialogue questions and shows those on offer as a column of clickable labels in a
 * black box along the bottom of the game area. OpenDialogueOfFrame checks that nothing is open or
 * waiting, loads the file and displays the questions; while a question's click is being handled it
 * only notes the frame, and LoadWaitingDialogue opens that one later. DialogueActive links the
 * steps: loading sets it on success, display depends on it, and CloseDialogue clears it.
 */
#include "dialogues/Dialogues.h"

#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "dialogues/QuestionColours.h"
#include "forms/ControlArray.h"
#include "forms/FontMap.h"
#include "forms/FrameControl.h"
#include "forms/LabelControl.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

#include <algorithm>

namespace {

// The layout in twips: the first question's top and every label's left
// edge within the box, the gap below each label, and the margin under the
// last one.
constexpr int kFirstQuestionTop = 300;
constexpr int kQuestionLeft = 360;
constexpr int kQuestionGap = 90;
constexpr int kBottomMargin = 300;

// The questions' bold face, sized for the 15 twips a pixel the games are
// laid out at.
constexpr double kQuestionPoints = 10;
constexpr int kDesignTwipsPerPixel = 15;

// The last question there is: the count, within the questions read.
int LastQuestion(const DialogueContents &contents) {
    // The count alone could point past the vector, so the smaller bound wins. With only element 0
    // present the result is at most 0, and loops starting at 1 do nothing.
    return std::min<int>(contents.DialogueQuestionCount,
                         static_cast<int>(contents.DialogueQuestions.size()) - 1);
}

} // namespace

Dialogues::Dialogues(forms::PictureBox &gameArea, GameState &state, MessageStrip &messageStrip,
                     ScriptRunner &scripts, HandlerDepth &runningHandlers, Links &links)
    : gameArea_(gameArea), state_(state), messageStrip_(messageStrip), scripts_(scripts),
      runningHandlers_(runningHandlers), links_(links) {
    fmeDialogue = new forms::FrameControl(&gameArea);
    fmeDialogue->setObjectName(QStringLiteral("fmeDialogue"));
    fmeDialogue->setBorderStyle(0);
    fmeDialogue->setBackColor(Qt::black);
    fmeDialogue->hide();

    auto *questionTemplate = new forms::LabelControl(fmeDialogue);
    questionTemplate->setObjectName(QStringLiteral("lblDialogue"));
    questionTemplate->setBackStyle(0);
    questionTemplate->setWordWrap(false);
    questionTemplate->setAutoSize(true);
    QFont font = forms::windowsFont(QStringLiteral("MS Sans Serif"), kQuestionPoints, kDesignTwipsPerPixel);
    font.setBold(true);
    questionTemplate->setFont(font);
    questionTemplate->hide();
    // The hidden template carries the common look. Each label loaded later is a copy of its
    // settings, wired here because every display makes new ones.
    lblDialogue_ = std::make_unique<forms::ControlArray<forms::LabelControl>>(
        questionTemplate, [this](const forms::LabelControl &templateElement) {
            forms::LabelControl *label = templateElement.cloneSettings();
            links_.WireQuestion(*label, *lblDialogue_);
            return label;
        });
    // Has to come after the array is made, since it is dereferenced here.
    links_.WireDialogueBox(*fmeDialogue, *lblDialogue_);
}

Dialogues::~Dialogues() = default;

void Dialogues::LoadDialogue() {
    LoadDialogueOf(state_.CurrentFrameName);
}

void Dialogues::LoadDialogueOf(const QString &frameName) {
    const QString path = DialogueFileOf(frameName);
    if (!sys::fileExists(path)) {
        // A frame without a dialogue file drops the questions of the previous one.
        Questions = DialogueContents{};
        return;
    }
    try {
        sys::ValueFileReader file(path);
        ReadDialogueFile(file, Questions);
        file.close();
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Error loading the dialogue.\n\n") + ErrorDescription(error),
                      forms::vbOKOnly + forms::vbCritical, QStringLiteral("Error"));
        // Leaves before the two assignments below, so a failed load does not mark a dialogue as
        // open; callers test DialogueActive for this.
        return;
    }
    DialogueActive = true;
    DialogueFrame = frameName;
}

void Dialogues::RuntimeDisplayQuestions() {
    try {
        // The labels are rebuilt on each call, so a question whose VisibleNow or AlreadyClicked
        // changed needs only another call to show it.
        lblDialogue_->unloadAll();
        int top = kFirstQuestionTop;
        bool shown = false;
        const int count = LastQuestion(Questions);
        for (int i = 1; i <= count; ++i) {
            const DialogueQuestion &question = Questions.DialogueQuestions[static_cast<size_t>(i)];
            if (!question.VisibleNow) continue;
            forms::LabelControl &label = lblDialogue_->load(lblDialogue_->ubound() + 1);
            label.setCaption(question.QuestionText);
            // Hidden questions are passed over, so a label's place in the array can differ from
            // its question's. The tag keeps the question's index: with 1 and 3 visible, the tags
            // are "1" and "3".
            label.Tag = QString::number(i);
            forms::moveTwips(&label, kQuestionLeft, top);
            label.setForeColor(question.AlreadyClicked ? QuestionColours::kAsked
                                                       : QuestionColours::kNotAsked);
            label.show();
            // With a label 240 twips high the next one starts at 300 + 240 + 90 = 630; if it was
            // the last, the box is 630 + 300 = 930 high.
            top += forms::heightTwips(&label) + kQuestionGap;
            shown = true;
        }
        // With nothing left to ask the dialogue ends here, rather than leaving an empty box on
        // screen.
        if (!shown) {
            CloseDialogue();
            return;
        }
        QWidget *gameArea = &gameArea_;
        const int height = top + kBottomMargin;
        forms::placeTwips(fmeDialogue, 0, forms::heightTwips(gameArea) - height, forms::widthTwips(gameArea),
                          height);
        fmeDialogue->show();
        forms::bringToFront(fmeDialogue);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Error in RuntimeDisplayQuestions. ") + ErrorDescription(error));
    }
}

int16_t Dialogues::FindQuestionIndex(int16_t ID) const {
    const int count = LastQuestion(Questions);
    for (int i = 1; i <= count; ++i)
        if (Questions.DialogueQuestions[static_cast<size_t>(i)].QuestionID == ID)
            return static_cast<int16_t>(i);
    // 0 can mean "not found" because the questions start at 1. Where several share an ID, the
    // lowest index is returned.
    return 0;
}

void Dialogues::CloseDialogue() {
    fmeDialogue->hide();
    DialogueActive = false;
    DialogueFrame.clear();
    // A dialogue that was to open once the question is handled is closed
    // before it opened.
    waitingFrame_.clear();
}

void Dialogues::OpenDialogueOfFrame() {
    if (DialogueActive || !waitingFrame_.isEmpty()) return;
    if (!sys::fileExists(DialogueFileOf(state_.CurrentFrameName))) return;
    // Loading now would replace Questions while a click on one of them is still being handled.
    if (clicksRunning_ > 0) {
        waitingFrame_ = state_.CurrentFrameName;
        return;
    }
    LoadDialogue();
    // A file that could not be read opens nothing: no half-read questions on
    // screen beside a dialogue that is not open.
    if (DialogueActive) RuntimeDisplayQuestions();
}

void Dialogues::LoadWaitingDialogue() {
    const QString frameName = waitingFrame_;
    // Cleared before loading, so the request is used up even if the file cannot be read or another
    // dialogue is already open.
    waitingFrame_.clear();
    if (frameName.isEmpty() || DialogueActive) return;
    LoadDialogueOf(frameName);
    if (DialogueActive) RuntimeDisplayQuestions();
}
