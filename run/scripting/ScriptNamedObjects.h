#pragma once

#include "automation/Object.h"
#include "engine/FrameOpening.h"

#include <QString>

#include <vector>

class Game;

// One object handed to a script engine: its name, the object, and whether its
// members are also usable as bare global names.
struct ScriptNamedObject {
    QString name;
    automation::ObjectRef object;
    bool membersGlobal = false;
};

// The named objects every engine load adds after the code, in order: each
// integer variable, each variant variable, the game window's collections,
// controls and toolkit objects, and the whole window as "SoftwareObjects"
// when every control answers to its bare name. "Action" is not among them: it is
// added before the code.
std::vector<ScriptNamedObject> ScriptNamedObjects(Game &game, ControlReferences controlReferencesMode);
