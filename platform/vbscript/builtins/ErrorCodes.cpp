#include "vbscript/builtins/ErrorCodes.h"

#include "automation/VbError.h"

namespace vbscript::builtins::errc {

QString descriptionOf(int number) {
    switch (number) {
        case kRegExpSyntax: return QStringLiteral("Syntax error in regular expression");
        case kRegExpUnexpectedQuantifier: return QStringLiteral("Unexpected quantifier");
        case kRegExpExpectedBracket: return QStringLiteral("Expected ']' in regular expression");
        case kRegExpExpectedParenthesis: return QStringLiteral("Expected ')' in regular expression");
        case kRegExpInvalidRange: return QStringLiteral("Invalid range in character set");
        default: return automation::standardErrorText(number);
    }
}

void raiseWithText(int number) {
    throw automation::VbError(number, descriptionOf(number));
}

} // namespace vbscript::builtins::errc
