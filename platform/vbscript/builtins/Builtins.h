// platform/vbscript/builtins/Builtins.h
#pragma once

#include <span>

#include "automation/Variant.h"

namespace vbscript::builtins {
using Args = std::span<const automation::Variant>; // values, already dereferenced; optional trailing args may
                                                   // be absent
using Function = automation::Variant (*)(Args args);
struct Entry {
    const char *name;
    int minArgs;
    int maxArgs;
    Function function;
};
std::span<const Entry> functions(); // names compared without letter case by the engine
struct Constant {
    const char *name;
    automation::Variant value;
};
std::span<const Constant> constants(); // vbCrLf, vbTrue, vbString, vbOKCancel, ...
} // namespace vbscript::builtins
