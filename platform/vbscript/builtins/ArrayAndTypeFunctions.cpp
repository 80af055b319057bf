// Arrays and the questions a script asks about a value's type.

#include <limits>
#include <optional>
#include <vector>

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

Variant Array(Args a) {
    std::vector<Variant> items;
    items.reserve(a.size());
    for (const Variant &item : a)
        items.push_back(item.deref());
    return Variant::fromArray(automation::SafeArray::fromList(std::move(items)));
}

// UBound and LBound: the dimension is counted from 1; one the array does not
// have raises 9.
template <bool upper>
Variant bound(Args a) {
    // A Null dimension is refused before the array is looked at.
    const std::int32_t dimension = optionalLong(a, 1, 1);
    if (!a[0].isArray()) raise(automation::errc::kTypeMismatch);
    const automation::SafeArray &array = a[0].deref().arrayValue();
    if (dimension < 1 || dimension > array.dimensions()) raise(automation::errc::kSubscriptOutOfRange);
    const automation::ArrayBound b = array.bound(dimension);
    return Variant::fromInt32(upper ? b.upper() : b.lower);
}

Variant boolean(bool b) {
    return Variant::fromBool(b);
}

Variant IsArray(Args a) {
    return boolean(a[0].isArray());
}
Variant IsEmpty(Args a) {
    return boolean(a[0].isEmpty());
}
Variant IsNull(Args a) {
    return boolean(a[0].isNull());
}
Variant IsObject(Args a) {
    return boolean(a[0].isObject());
}

// The value an object stands for (its default member), or no value when it
// has none: the type questions answer False for it rather than fail.
std::optional<Variant> plainValue(const Variant &argument) {
    if (!argument.isObject()) return argument.deref();
    try {
        return argument.value();
    } catch (const automation::VbError &) {
        return std::nullopt;
    }
}

// Text counts when it reads as a number (" 1e3 ", "&HFF", "1,000"); dates do not.
Variant IsNumeric(Args a) {
    const std::optional<Variant> v = plainValue(a[0]);
    if (!v) return boolean(false);
    if (v->isString()) return boolean(automation::parseNumber(v->stringValue()).has_value());
    return boolean(v->isNumeric());
}

Variant IsDate(Args a) {
    const std::optional<Variant> v = plainValue(a[0]);
    if (!v) return boolean(false);
    if (v->type() == VarType::Date) return boolean(true);
    if (v->isString()) return boolean(automation::parseDate(v->stringValue()).has_value());
    return boolean(false);
}

Variant TypeName(Args a) {
    return Variant::fromString(automation::typeName(a[0]));
}

Variant VarType_(Args a) {
    return Variant::fromInt16(static_cast<std::int16_t>(a[0].type()));
}

const Entry kEntries[] = {
    {"Array", 0, std::numeric_limits<int>::max(), Array, TakesObjects},
    {"UBound", 1, 2, bound<true>, TakesObjects},
    {"LBound", 1, 2, bound<false>, TakesObjects},
    {"IsArray", 1, 1, IsArray, TakesObjects},
    {"IsEmpty", 1, 1, IsEmpty, TakesObjects},
    {"IsNull", 1, 1, IsNull, TakesObjects},
    {"IsNumeric", 1, 1, IsNumeric, TakesObjects},
    {"IsObject", 1, 1, IsObject, TakesObjects},
    {"IsDate", 1, 1, IsDate, TakesObjects},
    {"TypeName", 1, 1, TypeName, TakesObjects},
    {"VarType", 1, 1, VarType_, TakesObjects},
};

} // namespace

std::span<const Entry> arrayAndTypeFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
