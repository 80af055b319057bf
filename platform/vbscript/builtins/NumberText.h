#pragma once

#include <QString>

// Numbers as FormatNumber, FormatCurrency and FormatPercent write them, with
// the English (United States) separators: "." for decimals, "," for groups.
namespace vbscript::builtins {

struct NumberLayout {
    int digits = 2;           // digits after the decimal point
    bool leadingZero = true;  // "0.5" rather than ".5"
    bool parentheses = false; // "(1.00)" rather than "-1.00"
    bool grouping = true;     // "1,000" rather than "1000"
};

// The value rounded half away from zero at `digits` decimals and laid out
// as asked, with `prefix` and `suffix` ("$", "%") inside the sign. A value
// that rounds to zero has no sign.
QString numberText(double value, const NumberLayout &layout, const QString &prefix = {},
                   const QString &suffix = {});

} // namespace vbscript::builtins
