#include "game/MenusLinks.h"

#include "effects/RipplingWater.h"
#include "game/Game.h"
#include "game/GameParts.h"

bool MenusLinks::IsLoaded() {
    return game_.IsLoaded();
}

bool MenusLinks::EffectsMenuChecked() {
    return GameParts::rippling(game_).EffectsDisabled;
}

void MenusLinks::EnableOrDisableEffects() {
    game_.EnableOrDisableEffects();
}

void MenusLinks::ShowLoadGameWindow(bool bAbortIfATimerIsEnabled) {
    game_.ShowLoadGameWindow(bAbortIfATimerIsEnabled);
}

void MenusLinks::ShowSaveGameWindow() {
    game_.ShowSaveGameWindow();
}
