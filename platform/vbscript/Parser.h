#pragma once

#include "Ast.h"
#include "CompileError.h"

#include <QString>

#include <memory>

namespace vbscript {

// Compiles script text into a Program. Throws CompileError.
std::unique_ptr<Program> compileProgram(const QString &source);

// Compiles one expression (for Eval). Throws CompileError.
std::unique_ptr<Program> compileExpression(const QString &source);

} // namespace vbscript
