#include "CompileError.h"

#include "ErrorCodes.h"

namespace vbscript {

namespace {

struct CompileErrorText {
    int number;
    const char *text;
};

// The language's own texts for its compilation errors.
constexpr CompileErrorText kTexts[] = {
    {errc::kCompileOutOfMemory, "Out of memory"},
    {errc::kSyntaxError, "Syntax error"},
    {errc::kExpectedColon, "Expected ':'"},
    {errc::kExpectedOpenParen, "Expected '('"},
    {errc::kExpectedCloseParen, "Expected ')'"},
    {errc::kExpectedCloseBracket, "Expected ']'"},
    {errc::kExpectedIdentifier, "Expected identifier"},
    {errc::kExpectedEquals, "Expected '='"},
    {errc::kExpectedIf, "Expected 'If'"},
    {errc::kExpectedTo, "Expected 'To'"},
    {errc::kExpectedEnd, "Expected 'End'"},
    {errc::kExpectedFunction, "Expected 'Function'"},
    {errc::kExpectedSub, "Expected 'Sub'"},
    {errc::kExpectedThen, "Expected 'Then'"},
    {errc::kExpectedWend, "Expected 'Wend'"},
    {errc::kExpectedLoop, "Expected 'Loop'"},
    {errc::kExpectedNext, "Expected 'Next'"},
    {errc::kExpectedCase, "Expected 'Case'"},
    {errc::kExpectedSelect, "Expected 'Select'"},
    {errc::kExpectedExpression, "Expected expression"},
    {errc::kExpectedStatement, "Expected statement"},
    {errc::kExpectedEndOfStatement, "Expected end of statement"},
    {errc::kExpectedIntegerConstant, "Expected integer constant"},
    {errc::kExpectedWhileOrUntil, "Expected 'While' or 'Until'"},
    {errc::kExpectedWhileUntilOrEnd, "Expected 'While,' 'Until,' or end of statement"},
    {errc::kExpectedWith, "Expected 'With'"},
    {errc::kIdentifierTooLong, "Identifier too long"},
    {errc::kInvalidNumber, "Invalid number"},
    {errc::kInvalidCharacter, "Invalid character"},
    {errc::kUnterminatedString, "Unterminated string constant"},
    {errc::kUnterminatedComment, "Unterminated comment"},
    {errc::kInvalidUseOfMe, "Invalid use of 'Me' keyword"},
    {errc::kLoopWithoutDo, "'loop' without 'do'"},
    {errc::kInvalidExit, "Invalid 'exit' statement"},
    {errc::kInvalidForControl, "Invalid 'for' loop control variable"},
    {errc::kNameRedefined, "Name redefined"},
    {errc::kMustBeFirstStatement, "Must be first statement on the line"},
    {errc::kCannotAssignToNonByVal, "Cannot assign to non-ByVal argument"},
    {errc::kParenthesesCallingSub, "Cannot use parentheses when calling a Sub"},
    {errc::kExpectedLiteralConstant, "Expected literal constant"},
    {errc::kExpectedIn, "Expected 'In'"},
    {errc::kExpectedClass, "Expected 'Class'"},
    {errc::kMustBeInsideClass, "Must be defined inside a Class"},
    {errc::kExpectedPropertyKind, "Expected Let or Set or Get in property declaration"},
    {errc::kExpectedProperty, "Expected 'Property'"},
    {errc::kInconsistentPropertyArguments,
     "Number of arguments must be consistent across properties specification"},
    {errc::kMultipleDefaults, "Cannot have multiple default property/method in a Class"},
    {errc::kClassEventWithArguments, "Class initialize or terminate do not have arguments"},
    {errc::kPropertyWithoutArgument, "Property set or let must have at least one argument"},
    {errc::kUnexpectedNext, "Unexpected 'Next'"},
    {errc::kDefaultOnlyOnProcedure, "'Default' specification can only be on 'Property', 'Function' or 'Sub'"},
    {errc::kDefaultWithoutPublic, "'Default' specification must also specify 'Public'"},
    {errc::kDefaultOnlyOnPropertyGet, "'Default' specification can only be on Property Get"},
};

} // namespace

QString compileErrorText(int number) {
    for (const CompileErrorText &t : kTexts) {
        if (t.number == number) return QString::fromLatin1(t.text);
    }
    return QStringLiteral("Syntax error");
}

QString CompileError::description() const {
    return compileErrorText(number);
}

} // namespace vbscript
