#pragma once

#include "automation/VbError.h"

// The error numbers the engine raises by name: the run-time errors of the
// language beyond the runtime's common ones (automation::errc), and its
// compilation errors. Their texts live beside the tables in CompileError.cpp
// and Interpreter.cpp.
namespace vbscript::errc {

using namespace automation::errc;

// A run that went past the script control's time-out.
inline constexpr int ScriptTimedOut = 1;

// Run-time errors of the language itself.
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int ClassDoesNotSupportAutomation = 430;
inline constexpr int ClassNameNotFound = 432;
inline constexpr int ActionNotSupported = 445;
inline constexpr int ArgumentNotOptional = 449;
inline constexpr int ObjectNotACollection = 451;
inline constexpr int VariableUndefined = 500;
inline constexpr int IllegalAssignment = 501;
inline constexpr int InvalidOrUnqualifiedReference = 505;
inline constexpr int ClassNotDefined = 506;
inline constexpr int ExceptionOccurred = 507;

// Compilation errors.
inline constexpr int CompileOutOfMemory = 1001;
inline constexpr int SyntaxError = 1002;
inline constexpr int ExpectedColon = 1003;
inline constexpr int ExpectedOpenParen = 1005;
inline constexpr int ExpectedCloseParen = 1006;
inline constexpr int ExpectedCloseBracket = 1007;
inline constexpr int ExpectedIdentifier = 1010;
inline constexpr int ExpectedEquals = 1011;
inline constexpr int ExpectedIf = 1012;
inline constexpr int ExpectedTo = 1013;
inline constexpr int ExpectedEnd = 1014;
inline constexpr int ExpectedFunction = 1015;
inline constexpr int ExpectedSub = 1016;
inline constexpr int ExpectedThen = 1017;
inline constexpr int ExpectedWend = 1018;
inline constexpr int ExpectedLoop = 1019;
inline constexpr int ExpectedNext = 1020;
inline constexpr int ExpectedCase = 1021;
inline constexpr int ExpectedSelect = 1022;
inline constexpr int ExpectedExpression = 1023;
inline constexpr int ExpectedStatement = 1024;
inline constexpr int ExpectedEndOfStatement = 1025;
inline constexpr int ExpectedIntegerConstant = 1026;
inline constexpr int ExpectedWhileOrUntil = 1027;
inline constexpr int ExpectedWhileUntilOrEnd = 1028;
inline constexpr int ExpectedWith = 1029;
inline constexpr int IdentifierTooLong = 1030;
inline constexpr int InvalidNumber = 1031;
inline constexpr int InvalidCharacter = 1032;
inline constexpr int UnterminatedString = 1033;
inline constexpr int UnterminatedComment = 1034;
inline constexpr int InvalidUseOfMe = 1037;
inline constexpr int LoopWithoutDo = 1038;
inline constexpr int InvalidExit = 1039;
inline constexpr int InvalidForControl = 1040;
inline constexpr int NameRedefined = 1041;
inline constexpr int MustBeFirstStatement = 1042;
inline constexpr int CannotAssignToNonByVal = 1043;
inline constexpr int ParenthesesCallingSub = 1044;
inline constexpr int ExpectedLiteralConstant = 1045;
inline constexpr int ExpectedIn = 1046;
inline constexpr int ExpectedClass = 1047;
inline constexpr int MustBeInsideClass = 1048;
inline constexpr int ExpectedPropertyKind = 1049;
inline constexpr int ExpectedProperty = 1050;
inline constexpr int InconsistentPropertyArguments = 1051;
inline constexpr int MultipleDefaults = 1052;
inline constexpr int ClassEventWithArguments = 1053;
inline constexpr int PropertyWithoutArgument = 1054;
inline constexpr int UnexpectedNext = 1055;
inline constexpr int DefaultOnlyOnProcedure = 1056;
inline constexpr int DefaultWithoutPublic = 1057;
inline constexpr int DefaultOnlyOnPropertyGet = 1058;

// The Source of the errors the engine raises, which scripts compare.
inline constexpr char RuntimeErrorSource[] = "Microsoft VBScript runtime error";
inline constexpr char CompileErrorSource[] = "Microsoft VBScript compilation error";

// The number an error carries once raised, as the language maps it: codes of
// its own facility (&H800A0000 + n) to n, the common system and automation
// codes to the run-time errors they stand for; any other number unchanged.
int languageErrorNumber(int number);

} // namespace vbscript::errc
