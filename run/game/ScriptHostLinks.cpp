#include "game/ScriptHostLinks.h"

#include "engine/FrameHotspots.h"
#include "engine/FrameOpening.h"
#include "engine/GameInput.h"
#include "game/Game.h"
#include "game/ScriptNamedObjects.h"

void ScriptHostLinks::ResetLastClickPosition() {
    game_.input().SaveClickPos(0, 0);
}

void ScriptHostLinks::ShowOrNotShowAreas() {
    game_.hotspots().ShowOrNotShowAreas();
}

std::vector<ScriptNamedObject> ScriptHostLinks::NamedObjects() {
    return ScriptNamedObjects(game_, game_.frameOpening().ControlReferencesMode);
}
