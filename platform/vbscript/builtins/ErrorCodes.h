#pragma once

#include <QString>

// Error numbers the built-ins raise beyond the common ones of
// automation::errc, with the descriptions scripts see for them.
namespace vbscript::builtins::errc {

inline constexpr int kRegExpSyntax = 5017;
inline constexpr int kRegExpUnexpectedQuantifier = 5018;
inline constexpr int kRegExpExpectedBracket = 5019;
inline constexpr int kRegExpExpectedParenthesis = 5020;
inline constexpr int kRegExpInvalidRange = 5021;

// The description of one of the numbers above.
QString descriptionOf(int number);

// Raises the error with its description.
[[noreturn]] void raiseWithText(int number);

} // namespace vbscript::builtins::errc
