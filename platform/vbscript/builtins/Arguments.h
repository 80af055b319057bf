#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "vbscript/MemoryBudget.h"
#include "vbscript/builtins/Builtins.h"

// Reading the arguments of a built-in the way the runtime reads them: a
// left-out optional argument takes its default, Null where a value is needed
// raises 94, a wrong value 5.
namespace vbscript::builtins {

using automation::Variant;
using automation::VarType;

[[noreturn]] void raise(int number);

// The argument, or nullptr when it was left out.
const Variant *optional(Args args, std::size_t index);

// Raises 94 when the value is Null.
const Variant &notNull(const Variant &value);

QString stringOf(const Variant &value);
std::int32_t longOf(const Variant &value);
double doubleOf(const Variant &value);

std::int32_t optionalLong(Args args, std::size_t index, std::int32_t fallback);
bool optionalBool(Args args, std::size_t index, bool fallback);

// The compare mode of the string functions: False for binary (the default),
// True for text (letter case ignored).
bool textCompare(Args args, std::size_t index);

// A tristate option of the formatting functions: vbTrue, vbFalse or
// vbUseDefault (which gives `fallback`).
bool tristate(Args args, std::size_t index, bool fallback);

// The first day of the week (vbSunday .. vbSaturday; vbUseSystemDayOfWeek is Sunday).
int firstDayOfWeek(Args args, std::size_t index);

// A date from a date, a number or a date text (13 otherwise).
double dateOf(const Variant &value);

Variant fromInt64AsLong(std::int64_t value); // 6 when beyond a Long

// The longest text a script may make: a quarter of QString's limit leaves
// room for whatever the script does next.
inline constexpr std::int64_t kLongestText = std::int64_t(1) << 28;

// Raises Out of memory (7) for a text longer than a script can hold, or than
// the running engine's memory budget has room for, before anything is
// allocated for it. The engine counts the text once the function returns it.
void checkTextLength(std::int64_t length);
// The same for a text that the engine makes itself (an operator's result),
// `length` characters long of which `added` are new: counted against the
// budget at once.
inline void chargeText(std::int64_t length, std::int64_t added) {
    if (length > kLongestText) raise(automation::errc::kOutOfMemory);
    chargeRunning(textBytes(added));
}

} // namespace vbscript::builtins
