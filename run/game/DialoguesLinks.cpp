#include "game/DialoguesLinks.h"

#include "engine/GameInput.h"
#include "game/Game.h"
#include "game/GameParts.h"

void DialoguesLinks::MakeActionAndConsequences(int16_t AreaIndex, int16_t ObjectIndex,
                                               bool bDoNotQuitDialogue) {
    game_.MakeActionAndConsequences(AreaIndex, ObjectIndex, bDoNotQuitDialogue);
}

void DialoguesLinks::WireDialogueBox(forms::Control &box,
                                     forms::ControlArray<forms::LabelControl> &questions) {
    GameParts::input(game_).WireDialogueBox(box, questions);
}

void DialoguesLinks::WireQuestion(forms::LabelControl &question,
                                  forms::ControlArray<forms::LabelControl> &questions) {
    GameParts::input(game_).WireQuestion(question, questions);
}
