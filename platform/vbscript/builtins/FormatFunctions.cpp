// FormatNumber, FormatCurrency, FormatPercent and FormatDateTime with the
// English (United States) defaults: two decimals, a leading zero, groups of
// three, "$" before the amount and negative amounts in parentheses.

#include <cmath>

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"
#include "vbscript/builtins/DateText.h"
#include "vbscript/builtins/NumberText.h"

namespace vbscript::builtins {
namespace {

using automation::errc::kInvalidProcedureCall;

// The optional arguments after the value: digits, leading zero, parentheses
// and grouping, with the defaults of the function.
NumberLayout layoutOf(Args a, bool parenthesesByDefault) {
    NumberLayout layout;
    const std::int32_t digits = optionalLong(a, 1, -1);
    // Beyond 255 decimals there is nothing left to show, only memory to spend.
    if (digits < -1 || digits > 255) raise(kInvalidProcedureCall);
    layout.digits = digits == -1 ? 2 : digits;
    layout.leadingZero = tristate(a, 2, true);
    layout.parentheses = tristate(a, 3, parenthesesByDefault);
    layout.grouping = tristate(a, 4, true);
    return layout;
}

// The amount to format; an infinite one has no digits to show.
double amountOf(const Variant &value) {
    const double amount = doubleOf(value);
    if (!std::isfinite(amount)) raise(automation::errc::kOverflow);
    return amount;
}

Variant FormatNumber(Args a) {
    const double value = amountOf(a[0]);
    return Variant::fromString(numberText(value, layoutOf(a, false)));
}

Variant FormatCurrency(Args a) {
    const double value = amountOf(a[0]);
    return Variant::fromString(numberText(value, layoutOf(a, true), QStringLiteral("$")));
}

Variant FormatPercent(Args a) {
    const double value = amountOf(a[0]) * 100.0;
    if (!std::isfinite(value)) raise(automation::errc::kOverflow);
    return Variant::fromString(numberText(value, layoutOf(a, false), {}, QStringLiteral("%")));
}

Variant FormatDateTime(Args a) {
    const double date = dateOf(a[0]);
    switch (optionalLong(a, 1, 0)) {
        case 0: return Variant::fromString(automation::formatDate(date));
        case 1: return Variant::fromString(longDateText(date));
        case 2: return Variant::fromString(shortDateText(date));
        case 3: return Variant::fromString(longTimeText(date));
        case 4: return Variant::fromString(shortTimeText(date));
        default: raise(kInvalidProcedureCall);
    }
}

const Entry kEntries[] = {
    {"FormatNumber", 1, 5, FormatNumber},
    {"FormatCurrency", 1, 5, FormatCurrency},
    {"FormatPercent", 1, 5, FormatPercent},
    {"FormatDateTime", 1, 2, FormatDateTime},
};

} // namespace

std::span<const Entry> formatFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
