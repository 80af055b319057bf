#pragma once

#include <QString>

#include <stdexcept>

namespace vbscript {

// A fault found while compiling: an error number of the language's
// compilation errors (1002 "Syntax error", ...) with its place in the text.
struct CompileError {
    int number;
    int line;
    int column;
    QString description() const;
};

QString compileErrorText(int number);

} // namespace vbscript
