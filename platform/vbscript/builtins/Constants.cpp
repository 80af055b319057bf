// The vb* constants. Their types are those of their literals: Integer where
// the value fits 16 bits, Long otherwise; the colours are Long.

#include <vector>

#include "vbscript/builtins/Builtins.h"

namespace vbscript::builtins {
namespace {

using automation::Variant;

// The cast keeps only the low 16 bits, so a value outside -32768 to 32767 would change silently:
// 65536 would become 0. Such values belong in longValue.
Constant integer(const char *name, int value) {
    return {name, Variant::fromInt16(static_cast<std::int16_t>(value))};
}

// The helper called decides the type a script sees, not the size of the value: vbBlack is 0 and
// vbMsgBoxHelpButton is 16384, yet both are Long because they are built here.
Constant longValue(const char *name, std::int32_t value) {
    return {name, Variant::fromInt32(value)};
}

// The text is taken by value so that the temporaries below can be moved on to fromString.
Constant text(const char *name, QString value) {
    return {name, Variant::fromString(std::move(value))};
}

// Values repeat across groups, since a value has meaning only within its own: 1 is vbOK,
// vbOKCancel, vbSunday and vbLongDate. Message box options are spaced so that one of each kind can
// be added without clashing: vbYesNo + vbQuestion + vbDefaultButton2 is 4 + 32 + 256 = 292.
// Colours hold red in the low byte and blue in the third, so vbRed is 0x0000FF and vbBlue
// 0xFF0000. vbObjectError is the bit pattern 0x80040000 read as a signed 32-bit number, hence
// negative.
std::vector<Constant> makeConstants() {
    return {
        // Text
        text("vbCr", QStringLiteral("\r")),
        text("vbLf", QStringLiteral("\n")),
        text("vbCrLf", QStringLiteral("\r\n")),
        text("vbNewLine", QStringLiteral("\r\n")),
        text("vbTab", QStringLiteral("\t")),
        text("vbFormFeed", QStringLiteral("\f")),
        text("vbVerticalTab", QStringLiteral("\v")),
        text("vbNullString", QString()),
        text("vbNullChar", QString(QChar(0))),
        // Tristate
        integer("vbUseDefault", -2),
        integer("vbTrue", -1),
        integer("vbFalse", 0),
        // Comparison
        integer("vbBinaryCompare", 0),
        integer("vbTextCompare", 1),
        integer("vbDatabaseCompare", 2),
        // VarType
        integer("vbEmpty", 0),
        integer("vbNull", 1),
        integer("vbInteger", 2),
        integer("vbLong", 3),
        integer("vbSingle", 4),
        integer("vbDouble", 5),
        integer("vbCurrency", 6),
        integer("vbDate", 7),
        integer("vbString", 8),
        integer("vbObject", 9),
        integer("vbError", 10),
        integer("vbBoolean", 11),
        integer("vbVariant", 12),
        integer("vbDataObject", 13),
        integer("vbDecimal", 14),
        integer("vbByte", 17),
        integer("vbArray", 8192),
        // Message box buttons, icons, defaults and modes
        integer("vbOKOnly", 0),
        integer("vbOKCancel", 1),
        integer("vbAbortRetryIgnore", 2),
        integer("vbYesNoCancel", 3),
        integer("vbYesNo", 4),
        integer("vbRetryCancel", 5),
        integer("vbCritical", 16),
        integer("vbQuestion", 32),
        integer("vbExclamation", 48),
        integer("vbInformation", 64),
        integer("vbDefaultButton1", 0),
        integer("vbDefaultButton2", 256),
        integer("vbDefaultButton3", 512),
        integer("vbDefaultButton4", 768),
        integer("vbApplicationModal", 0),
        integer("vbSystemModal", 4096),
        longValue("vbMsgBoxHelpButton", 16384),
        longValue("vbMsgBoxSetForeground", 65536),
        longValue("vbMsgBoxRight", 524288),
        longValue("vbMsgBoxRtlReading", 1048576),
        // Message box results
        integer("vbOK", 1),
        integer("vbCancel", 2),
        integer("vbAbort", 3),
        integer("vbRetry", 4),
        integer("vbIgnore", 5),
        integer("vbYes", 6),
        integer("vbNo", 7),
        // Days of the week and first week of the year
        integer("vbUseSystemDayOfWeek", 0),
        integer("vbSunday", 1),
        integer("vbMonday", 2),
        integer("vbTuesday", 3),
        integer("vbWednesday", 4),
        integer("vbThursday", 5),
        integer("vbFriday", 6),
        integer("vbSaturday", 7),
        integer("vbUseSystem", 0),
        integer("vbFirstJan1", 1),
        integer("vbFirstFourDays", 2),
        integer("vbFirstFullWeek", 3),
        // Date formats
        integer("vbGeneralDate", 0),
        integer("vbLongDate", 1),
        integer("vbShortDate", 2),
        integer("vbLongTime", 3),
        integer("vbShortTime", 4),
        // Colours
        longValue("vbBlack", 0x000000),
        longValue("vbRed", 0x0000FF),
        longValue("vbGreen", 0x00FF00),
        longValue("vbYellow", 0x00FFFF),
        longValue("vbBlue", 0xFF0000),
        longValue("vbMagenta", 0xFF00FF),
        longValue("vbCyan", 0xFFFF00),
        longValue("vbWhite", 0xFFFFFF),
        // Errors
        longValue("vbObjectError", -2147221504),
    };
}

} // namespace

// The table is built on the first call, not at program start, and C++ runs that initialization
// once even when threads race for it. The vector is const and cannot grow afterwards, so the span
// stays valid until static objects are destroyed at exit.
std::span<const Constant> constants() {
    static const std::vector<Constant> all = makeConstants();
    return all;
}

} // namespace vbscript::builtins
