// The game window's run-time component members, forwarded to its components.
#include "components/GameComponents.h"
#include "game/Game.h"

void Game::AddAdditionalComponent(const QString &sProgID, const QString &sComponentName,
                                  bool bAppearDuringTransitions, bool bDisappearBeforeAlphablending) {
    components_->AddAdditionalComponent(sProgID, sComponentName, bAppearDuringTransitions,
                                        bDisappearBeforeAlphablending);
}

void Game::RemoveAdditionalComponent(const QString &sComponentName) {
    components_->RemoveAdditionalComponent(sComponentName);
}

automation::ObjectRef Game::GetComponentRef(const QString &sComponentName) {
    return components_->GetComponentRef(sComponentName);
}

bool Game::DoesProgIDExist(const QString &sProgID) {
    return components_->DoesProgIDExist(sProgID);
}

void Game::ResetComponents() {
    components_->ResetComponents();
}

void Game::BuildAllEventsList() {
    components_->BuildAllEventsList();
}

void Game::PauseComponents() {
    components_->PauseComponents();
}

void Game::ResumeComponents() {
    components_->ResumeComponents();
}
