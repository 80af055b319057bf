#include "game/SavedGamesLinks.h"

#include "game/Game.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"

#include <QCheckBox>

void SavedGamesLinks::LoadGameWindow() {
    game_.Load();
}

void SavedGamesLinks::ResetAll(bool bLoadedFromTheGame) {
    game_.ResetAll(bLoadedFromTheGame);
}

void SavedGamesLinks::ExecuteOnLoadVBScript() {
    game_.ExecuteOnLoadVBScript();
}

bool SavedGamesLinks::WelcomeResolutionChecked() {
    const frmWelcome *welcome = WelcomeWindow();
    return welcome && !welcome->chkResolution->isHidden() && welcome->chkResolution->isChecked();
}

void SavedGamesLinks::HideWelcomeWindow() {
    if (frmWelcome *welcome = WelcomeWindow()) welcome->hide();
}
