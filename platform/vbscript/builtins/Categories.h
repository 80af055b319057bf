/*
 * Gives the built-in tables one accessor per family, each returning a view of Entry rows; a span
 * owns nothing, so the array behind it must live as long as the view is used.
 */
#pragma once

#include <span>

#include "vbscript/builtins/Builtins.h"

// The built-ins by family; functions() joins them.
namespace vbscript::builtins {

std::span<const Entry> stringFunctions();
std::span<const Entry> conversionFunctions();
std::span<const Entry> mathFunctions();
std::span<const Entry> arrayAndTypeFunctions();
std::span<const Entry> dateFunctions();
std::span<const Entry> formatFunctions();
std::span<const Entry> engineFunctions();
std::span<const Entry> byteStringFunctions();
std::span<const Entry> escapeFunctions();
std::span<const Entry> localeFunctions();
std::span<const Entry> pictureFunctions();

} // namespace vbscript::builtins
