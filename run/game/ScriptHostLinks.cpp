#include "game/ScriptHostLinks.h"

#include "engine/FrameHotspots.h"
#include "engine/FrameOpening.h"
#include "engine/GameInput.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "game/ScriptNamedObjects.h"

void ScriptHostLinks::ResetLastClickPosition() {
    GameParts::input(game_).SaveClickPos(0, 0);
}

void ScriptHostLinks::ShowOrNotShowAreas() {
    GameParts::hotspots(game_).ShowOrNotShowAreas();
}

std::vector<ScriptNamedObject> ScriptHostLinks::NamedObjects() {
    return ScriptNamedObjects(game_, GameParts::frameOpening(game_).ControlReferencesMode);
}
