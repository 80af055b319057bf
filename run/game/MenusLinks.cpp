#include "game/MenusLinks.h"

#include "game/Game.h"

bool MenusLinks::IsLoaded() {
    return game_.IsLoaded();
}

bool MenusLinks::EffectsMenuChecked() {
    return game_.EffectsMenuChecked();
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
