// The C* conversions and Hex/Oct. The conversion rules themselves (rounding
// to even, ranges, text to number) are the Variant's, shared with the
// operators; here Null is refused and the result typed.

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

Variant convert(const Variant &value, VarType type) {
    return notNull(value).convertedTo(type);
}

Variant CStr(Args a) {
    return convert(a[0], VarType::String);
}
Variant CInt(Args a) {
    return convert(a[0], VarType::Integer);
}
Variant CLng(Args a) {
    return convert(a[0], VarType::Long);
}
Variant CDbl(Args a) {
    return convert(a[0], VarType::Double);
}
Variant CSng(Args a) {
    return convert(a[0], VarType::Single);
}
Variant CBool(Args a) {
    return convert(a[0], VarType::Boolean);
}
Variant CByte(Args a) {
    return convert(a[0], VarType::Byte);
}
Variant CDate(Args a) {
    return convert(a[0], VarType::Date);
}
Variant CCur(Args a) {
    return convert(a[0], VarType::Currency);
}

// The digits of a whole number in base 16 or 8. Negative numbers are written
// as their two's complement: 16 bits for the 16-bit types, 32 bits otherwise.
Variant inBase(const Variant &value, int base) {
    if (value.isNull()) return Variant::null();
    const VarType type = value.type();
    const bool narrow = type == VarType::Integer || type == VarType::Boolean;
    const std::int32_t n = value.toInt32();
    const std::uint32_t bits = narrow ? static_cast<std::uint16_t>(n) : static_cast<std::uint32_t>(n);
    return Variant::fromString(QString::number(bits, base).toUpper());
}

Variant Hex(Args a) {
    return inBase(a[0], 16);
}
Variant Oct(Args a) {
    return inBase(a[0], 8);
}

const Entry kEntries[] = {
    {"CStr", 1, 1, CStr}, {"CInt", 1, 1, CInt},   {"CLng", 1, 1, CLng},   {"CDbl", 1, 1, CDbl},
    {"CSng", 1, 1, CSng}, {"CBool", 1, 1, CBool}, {"CByte", 1, 1, CByte}, {"CDate", 1, 1, CDate},
    {"CCur", 1, 1, CCur}, {"Hex", 1, 1, Hex},     {"Oct", 1, 1, Oct},
};

} // namespace

std::span<const Entry> conversionFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
