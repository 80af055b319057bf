// platform/vbscript/builtins/Builtins.h
#pragma once

#include <functional>
#include <span>

#include <QString>

#include "automation/Variant.h"

namespace vbscript::builtins {
using Args = std::span<const automation::Variant>; // values, already dereferenced; optional trailing args may
                                                   // be absent
using Function = automation::Variant (*)(Args args);
// What the engine must know about a built-in before it passes the arguments.
enum EntryFlag : unsigned {
    // Looks at what an argument is rather than at its value, so an object is
    // handed over as it is and not through its default member.
    TakesObjects = 1u << 0,
};
struct Entry {
    const char *name;
    int minArgs;
    int maxArgs;
    Function function;
    unsigned flags = 0; // EntryFlag bits
};
std::span<const Entry> functions(); // names compared without letter case by the engine
struct Constant {
    const char *name;
    automation::Variant value;
};
std::span<const Constant> constants(); // vbCrLf, vbTrue, vbString, vbOKCancel, ...

// The object `New className` makes for a class the language itself provides
// (RegExp), or a null reference for any other name.
automation::ObjectRef createBuiltinObject(const QString &className);

// LoadPicture hands its file name to the loader the host installs, which
// returns the picture object or raises File not found (53) or Invalid
// picture (481). Without a loader every picture is a missing file. The
// engine draws nothing itself, so the loader lives with the host's windows.
using PictureLoader = std::function<automation::ObjectRef(const QString &fileName)>;
void setPictureLoader(PictureLoader loader);
} // namespace vbscript::builtins
