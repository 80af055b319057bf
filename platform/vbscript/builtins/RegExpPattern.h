#pragma once

#include <QRegularExpression>
#include <QString>

// The regular-expression dialect of the RegExp object (the one of the
// browsers' script language of its time: no lookbehind, no named groups,
// "." and the anchors aware of every line terminator, "\v" a character, any
// other escaped letter itself) compiled to a QRegularExpression that matches
// the same text.
namespace vbscript::builtins {

struct RegExpOptions {
    bool ignoreCase = false;
    bool multiline = false;
};

// The compiled expression; raises the dialect's syntax errors (5017 to 5021).
QRegularExpression compileRegExp(const QString &pattern, RegExpOptions options);

} // namespace vbscript::builtins
