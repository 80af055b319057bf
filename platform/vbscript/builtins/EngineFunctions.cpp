// The engine names itself and its version, for scripts that check them.

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

Variant ScriptEngine(Args) {
    return Variant::fromString(QStringLiteral("VBScript"));
}
Variant ScriptEngineMajorVersion(Args) {
    return Variant::fromInt32(5);
}
Variant ScriptEngineMinorVersion(Args) {
    return Variant::fromInt32(8);
}
Variant ScriptEngineBuildVersion(Args) {
    return Variant::fromInt32(1);
}

const Entry kEntries[] = {
    {"ScriptEngine", 0, 0, ScriptEngine},
    {"ScriptEngineMajorVersion", 0, 0, ScriptEngineMajorVersion},
    {"ScriptEngineMinorVersion", 0, 0, ScriptEngineMinorVersion},
    {"ScriptEngineBuildVersion", 0, 0, ScriptEngineBuildVersion},
};

} // namespace

std::span<const Entry> engineFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
