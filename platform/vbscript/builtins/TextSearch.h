#pragma once

#include <cstdint>

#include "automation/VbError.h"
#include "vbscript/builtins/Arguments.h"

namespace vbscript::builtins {

// InStr([start,] string1, string2[, compare]) and its byte form InStrB: with
// three or four arguments the first one is the start. `units` turns a text
// into the units positions count (characters or bytes), given the compare
// mode; `find` gives the 0-based position of the second in the first from a
// 0-based start, or -1.
template <typename Units, typename Find>
Variant findPosition(Args a, Units units, Find find) {
    const bool withStart = a.size() >= 3;
    const std::int32_t start = withStart ? longOf(a[0]) : 1;
    const Variant &haystack = a[withStart ? 1 : 0];
    const Variant &needle = a[withStart ? 2 : 1];
    const bool textMode = withStart && textCompare(a, 3);
    if (start < 1) raise(automation::errc::kInvalidProcedureCall);
    if (haystack.isNull() || needle.isNull()) return Variant::null();
    const auto s1 = units(haystack.toString(), textMode);
    const auto s2 = units(needle.toString(), textMode);
    if (s1.isEmpty() || start > s1.size()) return Variant::fromInt32(0);
    if (s2.isEmpty()) return Variant::fromInt32(start);
    return Variant::fromInt32(static_cast<std::int32_t>(find(s1, s2, start - 1, textMode) + 1));
}

} // namespace vbscript::builtins
