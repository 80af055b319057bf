#pragma once

#include "dialogues/Dialogues.h"

class Game;

// The dialogue's hotspot actions and input, answered by the frame engine.
class DialoguesLinks final : public Dialogues::Links {
public:
    explicit DialoguesLinks(Game &game) : game_(game) {}

    void MakeActionAndConsequences(int16_t AreaIndex, int16_t ObjectIndex, bool bDoNotQuitDialogue) override;
    void WireDialogueBox(forms::Control &box, forms::ControlArray<forms::LabelControl> &questions) override;
    void WireQuestion(forms::LabelControl &question,
                      forms::ControlArray<forms::LabelControl> &questions) override;

private:
    Game &game_;
};
