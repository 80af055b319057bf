#pragma once

#include "builtins/Builtins.h"

#include <span>

namespace vbscript {

// The built-ins that need the engine or the host (Eval, Execute,
// ExecuteGlobal, GetRef, MsgBox, InputBox, CreateObject, GetObject, Err),
// declared here once as entries of the built-in table's form and run by
// Interpreter::callHostFunction. The entry at index i is HostFunction i.
enum HostFunction {
    FnEval,
    FnExecute,
    FnExecuteGlobal,
    FnGetRef,
    FnMsgBox,
    FnInputBox,
    FnCreateObject,
    FnGetObject,
    FnErr
};

std::span<const builtins::Entry> hostFunctions();

} // namespace vbscript
