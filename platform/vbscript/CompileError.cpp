#include "CompileError.h"

#include "ErrorCodes.h"

namespace vbscript {

namespace {

struct CompileErrorText {
    int number;
    const char *text;
};

// The language's own texts for its compilation errors.
constexpr CompileErrorText Texts[] = {
    {errc::CompileOutOfMemory, "Out of memory"},
    {errc::SyntaxError, "Syntax error"},
    {errc::ExpectedColon, "Expected ':'"},
    {errc::ExpectedOpenParen, "Expected '('"},
    {errc::ExpectedCloseParen, "Expected ')'"},
    {errc::ExpectedCloseBracket, "Expected ']'"},
    {errc::ExpectedIdentifier, "Expected identifier"},
    {errc::ExpectedEquals, "Expected '='"},
    {errc::ExpectedIf, "Expected 'If'"},
    {errc::ExpectedTo, "Expected 'To'"},
    {errc::ExpectedEnd, "Expected 'End'"},
    {errc::ExpectedFunction, "Expected 'Function'"},
    {errc::ExpectedSub, "Expected 'Sub'"},
    {errc::ExpectedThen, "Expected 'Then'"},
    {errc::ExpectedWend, "Expected 'Wend'"},
    {errc::ExpectedLoop, "Expected 'Loop'"},
    {errc::ExpectedNext, "Expected 'Next'"},
    {errc::ExpectedCase, "Expected 'Case'"},
    {errc::ExpectedSelect, "Expected 'Select'"},
    {errc::ExpectedExpression, "Expected expression"},
    {errc::ExpectedStatement, "Expected statement"},
    {errc::ExpectedEndOfStatement, "Expected end of statement"},
    {errc::ExpectedIntegerConstant, "Expected integer constant"},
    {errc::ExpectedWhileOrUntil, "Expected 'While' or 'Until'"},
    {errc::ExpectedWhileUntilOrEnd, "Expected 'While,' 'Until,' or end of statement"},
    {errc::ExpectedWith, "Expected 'With'"},
    {errc::IdentifierTooLong, "Identifier too long"},
    {errc::InvalidNumber, "Invalid number"},
    {errc::InvalidCharacter, "Invalid character"},
    {errc::UnterminatedString, "Unterminated string constant"},
    {errc::UnterminatedComment, "Unterminated comment"},
    {errc::InvalidUseOfMe, "Invalid use of 'Me' keyword"},
    {errc::LoopWithoutDo, "'loop' without 'do'"},
    {errc::InvalidExit, "Invalid 'exit' statement"},
    {errc::InvalidForControl, "Invalid 'for' loop control variable"},
    {errc::NameRedefined, "Name redefined"},
    {errc::MustBeFirstStatement, "Must be first statement on the line"},
    {errc::CannotAssignToNonByVal, "Cannot assign to non-ByVal argument"},
    {errc::ParenthesesCallingSub, "Cannot use parentheses when calling a Sub"},
    {errc::ExpectedLiteralConstant, "Expected literal constant"},
    {errc::ExpectedIn, "Expected 'In'"},
    {errc::ExpectedClass, "Expected 'Class'"},
    {errc::MustBeInsideClass, "Must be defined inside a Class"},
    {errc::ExpectedPropertyKind, "Expected Let or Set or Get in property declaration"},
    {errc::ExpectedProperty, "Expected 'Property'"},
    {errc::InconsistentPropertyArguments,
     "Number of arguments must be consistent across properties specification"},
    {errc::MultipleDefaults, "Cannot have multiple default property/method in a Class"},
    {errc::ClassEventWithArguments, "Class initialize or terminate do not have arguments"},
    {errc::PropertyWithoutArgument, "Property set or let must have at least one argument"},
    {errc::UnexpectedNext, "Unexpected 'Next'"},
    {errc::DefaultOnlyOnProcedure, "'Default' specification can only be on 'Property', 'Function' or 'Sub'"},
    {errc::DefaultWithoutPublic, "'Default' specification must also specify 'Public'"},
    {errc::DefaultOnlyOnPropertyGet, "'Default' specification can only be on Property Get"},
};

} // namespace

QString compileErrorText(int number) {
    for (const CompileErrorText &t : Texts) {
        if (t.number == number) return QString::fromLatin1(t.text);
    }
    return QStringLiteral("Syntax error");
}

QString CompileError::description() const {
    return compileErrorText(number);
}

} // namespace vbscript
