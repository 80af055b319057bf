#include "game/ScriptTimersLinks.h"

#include "game/Game.h"
#include "scripting/ScriptHost.h"

bool ScriptTimersLinks::ExecuteFrameConsequences() {
    return game_.scriptHost().ExecuteFrameConsequences();
}

void ScriptTimersLinks::AreaClick(int16_t AreaIndex, int16_t Button) {
    game_.AreaClick(AreaIndex, Button);
}
