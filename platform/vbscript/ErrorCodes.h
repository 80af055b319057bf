#pragma once

#include "automation/VbError.h"

// The error numbers the engine raises by name: the run-time errors of the
// language beyond the runtime's common ones (automation::errc), and its
// compilation errors. Their texts live beside the tables in CompileError.cpp
// and Interpreter.cpp.
namespace vbscript::errc {

using namespace automation::errc;

// A run that went past the script control's time-out.
inline constexpr int kScriptTimedOut = 1;

// Run-time errors of the language itself.
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kClassDoesNotSupportAutomation = 430;
inline constexpr int kClassNameNotFound = 432;
inline constexpr int kActionNotSupported = 445;
inline constexpr int kArgumentNotOptional = 449;
inline constexpr int kObjectNotACollection = 451;
inline constexpr int kVariableUndefined = 500;
inline constexpr int kIllegalAssignment = 501;
inline constexpr int kInvalidOrUnqualifiedReference = 505;
inline constexpr int kClassNotDefined = 506;
inline constexpr int kExceptionOccurred = 507;

// Compilation errors.
inline constexpr int kCompileOutOfMemory = 1001;
inline constexpr int kSyntaxError = 1002;
inline constexpr int kExpectedColon = 1003;
inline constexpr int kExpectedOpenParen = 1005;
inline constexpr int kExpectedCloseParen = 1006;
inline constexpr int kExpectedCloseBracket = 1007;
inline constexpr int kExpectedIdentifier = 1010;
inline constexpr int kExpectedEquals = 1011;
inline constexpr int kExpectedIf = 1012;
inline constexpr int kExpectedTo = 1013;
inline constexpr int kExpectedEnd = 1014;
inline constexpr int kExpectedFunction = 1015;
inline constexpr int kExpectedSub = 1016;
inline constexpr int kExpectedThen = 1017;
inline constexpr int kExpectedWend = 1018;
inline constexpr int kExpectedLoop = 1019;
inline constexpr int kExpectedNext = 1020;
inline constexpr int kExpectedCase = 1021;
inline constexpr int kExpectedSelect = 1022;
inline constexpr int kExpectedExpression = 1023;
inline constexpr int kExpectedStatement = 1024;
inline constexpr int kExpectedEndOfStatement = 1025;
inline constexpr int kExpectedIntegerConstant = 1026;
inline constexpr int kExpectedWhileOrUntil = 1027;
inline constexpr int kExpectedWhileUntilOrEnd = 1028;
inline constexpr int kExpectedWith = 1029;
inline constexpr int kIdentifierTooLong = 1030;
inline constexpr int kInvalidNumber = 1031;
inline constexpr int kInvalidCharacter = 1032;
inline constexpr int kUnterminatedString = 1033;
inline constexpr int kUnterminatedComment = 1034;
inline constexpr int kInvalidUseOfMe = 1037;
inline constexpr int kLoopWithoutDo = 1038;
inline constexpr int kInvalidExit = 1039;
inline constexpr int kInvalidForControl = 1040;
inline constexpr int kNameRedefined = 1041;
inline constexpr int kMustBeFirstStatement = 1042;
inline constexpr int kCannotAssignToNonByVal = 1043;
inline constexpr int kParenthesesCallingSub = 1044;
inline constexpr int kExpectedLiteralConstant = 1045;
inline constexpr int kExpectedIn = 1046;
inline constexpr int kExpectedClass = 1047;
inline constexpr int kMustBeInsideClass = 1048;
inline constexpr int kExpectedPropertyKind = 1049;
inline constexpr int kExpectedProperty = 1050;
inline constexpr int kInconsistentPropertyArguments = 1051;
inline constexpr int kMultipleDefaults = 1052;
inline constexpr int kClassEventWithArguments = 1053;
inline constexpr int kPropertyWithoutArgument = 1054;
inline constexpr int kUnexpectedNext = 1055;
inline constexpr int kDefaultOnlyOnProcedure = 1056;
inline constexpr int kDefaultWithoutPublic = 1057;
inline constexpr int kDefaultOnlyOnPropertyGet = 1058;

// The Source of the errors the engine raises, which scripts compare.
inline constexpr char kRuntimeErrorSource[] = "Microsoft VBScript runtime error";
inline constexpr char kCompileErrorSource[] = "Microsoft VBScript compilation error";

// The number an error carries once raised, as the language maps it: codes of
// its own facility (&H800A0000 + n) to n, the common system and automation
// codes to the run-time errors they stand for; any other number unchanged.
int languageErrorNumber(int number);

} // namespace vbscript::errc
