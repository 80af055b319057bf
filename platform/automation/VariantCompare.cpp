#include "automation/Variant.h"

#include "automation/VbError.h"

namespace automation {

namespace {

int sign(double d) {
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

template <class N>
int order(N a, N b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

std::optional<int> compare(const Variant &left, const Variant &right, bool textCompare) {
    // Objects compare by their default value; anything else as it is.
    Variant leftValue;
    Variant rightValue;
    const Variant *pa = &left.deref();
    const Variant *pb = &right.deref();
    if (pa->isObject()) pa = &(leftValue = pa->value());
    if (pb->isObject()) pb = &(rightValue = pb->value());
    const Variant &a = *pa;
    const Variant &b = *pb;

    const VarType ta = a.type();
    const VarType tb = b.type();
    if (ta == tb) { // the common cases, without conversions
        if (ta == VarType::Integer) return order(a.int16Value(), b.int16Value());
        if (ta == VarType::Long) return order(a.int32Value(), b.int32Value());
        if (ta == VarType::Double) return order(a.doubleValue(), b.doubleValue());
    }
    if (ta == VarType::Null || tb == VarType::Null) return std::nullopt;
    if (a.isArray() || b.isArray() || a.isError() || b.isError()) throw VbError(errc::kTypeMismatch);

    const bool aText = a.isString();
    const bool bText = b.isString();
    if (aText || bText) {
        if (aText && bText) {
            return sign(a.stringValue().compare(b.stringValue(),
                                                textCompare ? Qt::CaseInsensitive : Qt::CaseSensitive));
        }
        // Empty stands for "" against a text; any number sorts before any text.
        if (a.isEmpty()) return b.stringValue().isEmpty() ? 0 : -1;
        if (b.isEmpty()) return a.stringValue().isEmpty() ? 0 : 1;
        return aText ? 1 : -1;
    }

    // Exact forms where both sides allow it, so large values keep every digit.
    const auto isWhole = [](VarType t) {
        return t == VarType::Empty || t == VarType::Integer || t == VarType::Long || t == VarType::Byte ||
               t == VarType::Boolean;
    };
    if (isWhole(ta) && isWhole(tb)) return order(a.toInt32(), b.toInt32());
    if ((ta == VarType::Currency || isWhole(ta)) && (tb == VarType::Currency || isWhole(tb)))
        return order(a.toCurrency(), b.toCurrency());
    return order(a.toDouble(), b.toDouble());
}

static QString scalarTypeName(VarType type) {
    switch (type) {
        case VarType::Empty: return QStringLiteral("Empty");
        case VarType::Null: return QStringLiteral("Null");
        case VarType::Integer: return QStringLiteral("Integer");
        case VarType::Long: return QStringLiteral("Long");
        case VarType::Single: return QStringLiteral("Single");
        case VarType::Double: return QStringLiteral("Double");
        case VarType::Currency: return QStringLiteral("Currency");
        case VarType::Date: return QStringLiteral("Date");
        case VarType::String: return QStringLiteral("String");
        case VarType::Object: return QStringLiteral("Object");
        case VarType::Error: return QStringLiteral("Error");
        case VarType::Boolean: return QStringLiteral("Boolean");
        case VarType::Variant: return QStringLiteral("Variant");
        case VarType::Byte: return QStringLiteral("Byte");
        default: return QStringLiteral("Unknown");
    }
}

QString typeName(const Variant &value) {
    if (value.isArray()) return scalarTypeName(value.arrayValue().elementType()) + QStringLiteral("()");
    if (value.isObject()) {
        const ObjectRef &object = value.objectValue();
        return object ? object->typeName() : QStringLiteral("Nothing");
    }
    return scalarTypeName(value.type());
}

} // namespace automation
