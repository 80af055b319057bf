// platform/vbscript/builtins/Builtins.h
#pragma once

#include <span>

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
} // namespace vbscript::builtins
