#pragma once

#include "Ast.h"
#include "CompileError.h"

#include <QString>

#include <memory>

namespace vbscript {

// Compiles script text into a Program. Throws CompileError. With inMethod
// (the text of an Execute run in a method) its top-level code may use Me.
std::unique_ptr<Program> compileProgram(const QString &source, bool inMethod = false);

// Compiles one expression (for Eval). Throws CompileError.
std::unique_ptr<Program> compileExpression(const QString &source, bool inMethod = false);

} // namespace vbscript
