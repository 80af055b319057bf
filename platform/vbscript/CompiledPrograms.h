#pragma once

#include "Ast.h"

#include <QString>

#include <memory>

namespace vbscript {

// Compiles a script text added to an engine, or hands back the program
// compiled from the very same text before. A game resets its engine and adds
// its script wrapped with all of its procedures at every run, so the same
// long text comes back again and again; any change to it, a single character,
// compiles anew. A program is handed out again only while no engine holds it:
// its call sites remember what their names meant in the engine running them.
// Texts that fail to compile are not kept; their CompileError is thrown each
// time. Only the last few texts are kept.
std::shared_ptr<Program> compileProgramOnce(const QString &source);

// How many times compileProgramOnce has compiled a text rather than handed
// back a kept program.
int compiledProgramCount();

} // namespace vbscript
