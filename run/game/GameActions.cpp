// The members of the game window that scripts and other parts of the game
// reach by name for actions, input, the message strip and the frame texts;
// each forwards to the subsystem that does the work.
#include "game/Game.h"

#include "core/FrameTexts.h"
#include "core/MessageStrip.h"
#include "engine/ActionInterpreter.h"
#include "engine/GameInput.h"

void Game::MakeActionAndConsequences(int16_t AreaIndex, int16_t ObjectIndex, bool bDoNotQuitDialogue) {
    GameHandlerScope running(*this);
    actions_->MakeActionAndConsequences(AreaIndex, ObjectIndex, bDoNotQuitDialogue);
}

int16_t Game::MakeAction(int16_t AreaIndex, int16_t ObjectIndex, bool bDoNotQuitDialogue) {
    GameHandlerScope running(*this);
    return actions_->MakeAction(AreaIndex, ObjectIndex, bDoNotQuitDialogue);
}

void Game::AreaClick(int16_t AreaIndex, int16_t Button) {
    GameHandlerScope running(*this);
    input_->AreaClick(AreaIndex, Button);
}

void Game::Form_KeyDown(int16_t KeyCode, int16_t Shift) {
    GameHandlerScope running(*this);
    input_->Form_KeyDown(KeyCode, Shift);
}

void Game::SaveClickPos(float sglLeft, float sglTop) {
    input_->SaveClickPos(sglLeft, sglTop);
}

void Game::TimerMessageBox_Timer() {
    messageStrip_->TimerMessageBox_Timer();
}

forms::ControlArray<forms::LabelControl> &Game::Text() {
    return frameTexts_->Text();
}

void Game::ResetFrameTexts() {
    frameTexts_->ResetFrameTexts();
}

void Game::LoadTexts() {
    frameTexts_->LoadTexts(CurrentFrameName);
}
