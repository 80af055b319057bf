#include "game/GameLinks.h"

#include "game/Game.h"

bool GameLinks::ExecuteVBScript(const QString &sText, bool bResetLastClickPosition) {
    return game_.ExecuteVBScript(sText, bResetLastClickPosition);
}

bool GameLinks::ExecuteVBScriptAndConsequences(const QString &sText, bool bResetLastClickPosition) {
    return game_.ExecuteVBScriptAndConsequences(sText, bResetLastClickPosition);
}

void GameLinks::ExecuteConsequences() {
    game_.ExecuteConsequences();
}

void GameLinks::OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                          double dTransitionDuration) {
    game_.OpenFrame(std::move(CurrentFrame), bWithTransition, iTransNumber, dTransitionDuration);
}

void GameLinks::TransitionStep1(int16_t iTransNumber) {
    game_.TransitionStep1(iTransNumber);
}

void GameLinks::StartUnloading() {
    game_.StartUnloading();
}

void GameLinks::ShowMenus(bool showPopupMenu) {
    game_.ShowMenus(showPopupMenu);
}

void GameLinks::HideMenus() {
    game_.HideMenus();
}

void GameLinks::HandleShowHideMenus(int16_t Button) {
    game_.HandleShowHideMenus(Button);
}
