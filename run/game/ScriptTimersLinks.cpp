#include "game/ScriptTimersLinks.h"

#include "game/Game.h"
#include "game/GameParts.h"
#include "scripting/ScriptHost.h"

bool ScriptTimersLinks::ExecuteFrameConsequences() {
    return GameParts::scriptHost(game_).ExecuteFrameConsequences();
}

void ScriptTimersLinks::AreaClick(int16_t AreaIndex, int16_t Button) {
    game_.AreaClick(AreaIndex, Button);
}
