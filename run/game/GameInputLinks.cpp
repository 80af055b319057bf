#include "game/GameInputLinks.h"

#include "game/Game.h"
#include "game/GameParts.h"

void GameInputLinks::RunHandler(const std::function<void()> &handler) {
    GameHandlerScope running(game_);
    handler();
}

ActionInterpreter &GameInputLinks::actions() {
    return GameParts::actions(game_);
}

Inventory &GameInputLinks::inventory() {
    return GameParts::inventory(game_);
}

Dialogues &GameInputLinks::dialogues() {
    return GameParts::dialogues(game_);
}

GameMenus &GameInputLinks::menus() {
    return GameParts::menus(game_);
}

OneTimeVideo &GameInputLinks::oneTimeVideo() {
    return GameParts::oneTimeVideo(game_);
}
