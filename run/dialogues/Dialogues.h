#pragma once

#include "dialogues/DialogueFile.h"

#include <QString>

#include <cstdint>
#include <memory>

struct GameState;
class HandlerDepth;
class MessageStrip;
class ScriptRunner;
namespace forms {
class Control;
class LabelControl;
class PictureBox;
template <typename T>
class ControlArray;
} // namespace forms

// The in-frame dialogue: a frame may open a list of questions, shown as
// clickable lines in a black box standing on the bottom of the game area.
// A click on a question runs its scripts and hotspot actions, shows its
// answer in the message strip, may end the dialogue and changes which
// questions are offered next. The dialogue is not part of the frame: it stays
// open across frame changes until it ends, a hotspot action that is not its
// own leaves the frame, a script closes it, or a new game starts.
class Dialogues {
public:
    // What the dialogue asks of the frame engine: the hotspot actions its
    // questions run, and the player's input on its box and questions.
    class Links {
    public:
        virtual ~Links() = default;
        virtual void MakeActionAndConsequences(int16_t AreaIndex, int16_t ObjectIndex,
                                               bool bDoNotQuitDialogue) = 0;
        virtual void WireDialogueBox(forms::Control &box,
                                     forms::ControlArray<forms::LabelControl> &questions) = 0;
        virtual void WireQuestion(forms::LabelControl &question,
                                  forms::ControlArray<forms::LabelControl> &questions) = 0;
    };

    // The box and the template of its labels are made inside the game area;
    // the answers show in the message strip.
    Dialogues(forms::PictureBox &gameArea, GameState &state, MessageStrip &messageStrip,
              ScriptRunner &scripts, HandlerDepth &runningHandlers, Links &links);
    ~Dialogues();
    Dialogues(const Dialogues &) = delete;
    Dialogues &operator=(const Dialogues &) = delete;

    // Reads the dialogue of the frame on screen and opens it; a frame without
    // a dialogue file leaves no questions. A file that cannot be read is
    // reported and leaves the dialogue closed.
    void LoadDialogue();
    // Rebuilds the labels of the questions offered now and shows the box, or
    // closes the dialogue when none is offered.
    void RuntimeDisplayQuestions();
    // The click on question label `Index` (the label's index, not the
    // question's number).
    void RuntimeQuestionClick(int16_t Index);
    // The position of the first question with that ID, 0 when none.
    int16_t FindQuestionIndex(int16_t ID) const;
    // Hides the box; the questions stay until the next load.
    void CloseDialogue();

    // The frame opening's step: opens the dialogue of the frame just built
    // unless one is open. While a question is being handled its list must
    // not change under it, so the load waits until the handling is over.
    void OpenDialogueOfFrame();

    // A dialogue is open, and the frame whose dialogue it is ("" when none).
    bool DialogueActive = false;
    QString DialogueFrame;
    // The questions of the last dialogue read.
    DialogueContents Questions;

    forms::PictureBox *fmeDialogue = nullptr;
    forms::ControlArray<forms::LabelControl> &lblDialogue() { return *lblDialogue_; }

private:
    void LoadDialogueOf(const QString &frameName);
    void LoadWaitingDialogue();

    forms::PictureBox &gameArea_;
    GameState &state_;
    MessageStrip &messageStrip_;
    ScriptRunner &scripts_;
    HandlerDepth &runningHandlers_;
    Links &links_;
    std::unique_ptr<forms::ControlArray<forms::LabelControl>> lblDialogue_;
    // Question clicks being handled, nested ones included.
    int clicksRunning_ = 0;
    // The frame whose dialogue was to open while a question was handled.
    QString waitingFrame_;
};
