#pragma once

#include "Ast.h"

#include <QString>

namespace vbscript {

// The compiled program as indented text, one node a line, so a maintainer
// can see what the parser made of a script: operators with their operands
// (precedence made explicit by the nesting), statements with their parts,
// procedures and classes with their members.
QString printProgram(const Program &program);

} // namespace vbscript
