#include "vbscript/builtins/ErrorCodes.h"

#include "automation/VbError.h"

namespace vbscript::builtins::errc {

QString descriptionOf(int number) {
    switch (number) {
        case RegExpSyntax: return QStringLiteral("Syntax error in regular expression");
        case RegExpUnexpectedQuantifier: return QStringLiteral("Unexpected quantifier");
        case RegExpExpectedBracket: return QStringLiteral("Expected ']' in regular expression");
        case RegExpExpectedParenthesis: return QStringLiteral("Expected ')' in regular expression");
        case RegExpInvalidRange: return QStringLiteral("Invalid range in character set");
        default: return automation::standardErrorText(number);
    }
}

void raiseWithText(int number) {
    throw automation::VbError(number, descriptionOf(number));
}

} // namespace vbscript::builtins::errc
