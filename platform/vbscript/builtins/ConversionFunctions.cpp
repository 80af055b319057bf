// The C* conversions and Hex/Oct. The conversion rules themselves (rounding
// to even, ranges, text to number) are the Variant's, shared with the
// operators; here Null is refused and the result typed.

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

// CStr, CInt, ...: the one argument converted to `type`.
template <VarType type>
Variant convertTo(Args a) {
    return notNull(a[0]).convertedTo(type);
}

// Hex and Oct: the digits of a whole number in base 16 or 8. Negative numbers are written
// as their two's complement: 16 bits for the 16-bit types, 32 bits otherwise.
template <int base>
Variant inBase(Args a) {
    const Variant &value = a[0];
    if (value.isNull()) return Variant::null();
    const VarType type = value.type();
    const bool narrow = type == VarType::Integer || type == VarType::Boolean;
    const std::int32_t n = value.toInt32();
    const std::uint32_t bits = narrow ? static_cast<std::uint16_t>(n) : static_cast<std::uint32_t>(n);
    return Variant::fromString(QString::number(bits, base).toUpper());
}

const Entry kEntries[] = {
    {"CStr", 1, 1, convertTo<VarType::String>},
    {"CInt", 1, 1, convertTo<VarType::Integer>},
    {"CLng", 1, 1, convertTo<VarType::Long>},
    {"CDbl", 1, 1, convertTo<VarType::Double>},
    {"CSng", 1, 1, convertTo<VarType::Single>},
    {"CBool", 1, 1, convertTo<VarType::Boolean>},
    {"CByte", 1, 1, convertTo<VarType::Byte>},
    {"CDate", 1, 1, convertTo<VarType::Date>},
    {"CCur", 1, 1, convertTo<VarType::Currency>},
    {"Hex", 1, 1, inBase<16>},
    {"Oct", 1, 1, inBase<8>},
};

} // namespace

std::span<const Entry> conversionFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
