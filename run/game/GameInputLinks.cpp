#include "game/GameInputLinks.h"

#include "game/Game.h"

void GameInputLinks::RunHandler(const std::function<void()> &handler) {
    GameHandlerScope running(game_);
    handler();
}

ActionInterpreter &GameInputLinks::actions() {
    return game_.actions();
}

Inventory &GameInputLinks::inventory() {
    return game_.inventory();
}

Dialogues &GameInputLinks::dialogues() {
    return game_.dialogues();
}

GameMenus &GameInputLinks::menus() {
    return game_.menus();
}

OneTimeVideo &GameInputLinks::oneTimeVideo() {
    return game_.oneTimeVideo();
}
