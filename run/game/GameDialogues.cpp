// The game window's members that the action interpreter, the input, the
// scripting object and the new-game reset reach the dialogue by.
#include "dialogues/Dialogues.h"
#include "game/Game.h"

void Game::CloseDialogue() {
    dialogues_->CloseDialogue();
}

void Game::RuntimeQuestionClick(int16_t Index) {
    dialogues_->RuntimeQuestionClick(Index);
}
