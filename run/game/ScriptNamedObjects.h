#pragma once

#include "engine/FrameOpening.h"
#include "scripting/ScriptHost.h"

#include <vector>

class Game;

// The named objects every engine load adds after the code, in order: each
// integer variable, each variant variable, the game window's collections,
// controls and toolkit objects, and the whole window as "SoftwareObjects"
// when every control answers to its bare name. "Action" is not among them: it is
// added before the code.
std::vector<ScriptNamedObject> ScriptNamedObjects(Game &game, ControlReferences controlReferencesMode);
