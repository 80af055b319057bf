#include "automation/Variant.h"

#include "automation/VbError.h"

#include <cassert>
#include <cfloat>
#include <cmath>

namespace automation {

// Storage and construction ----------------------------------------------------

void Variant::destroyHeld() noexcept {
    switch (m_type) {
        case Tag::String: m_u.str.~QString(); break;
        case Tag::Object: m_u.obj.~ObjectRef(); break;
        case Tag::Array: m_u.arr.~SafeArray(); break;
        default: break;
    }
    m_type = Tag::Empty;
}

void Variant::copyHeld(const Variant &other) {
    switch (other.m_type) {
        case Tag::String: new (&m_u.str) QString(other.m_u.str); break;
        case Tag::Object: new (&m_u.obj) ObjectRef(other.m_u.obj); break;
        case Tag::Array: new (&m_u.arr) SafeArray(other.m_u.arr); break;
        default: m_u.i64 = other.m_u.i64; break;
    }
    m_type = other.m_type;
}

void Variant::moveHeld(Variant &other) noexcept {
    switch (m_type) {
        case Tag::String: new (&m_u.str) QString(std::move(other.m_u.str)); break;
        case Tag::Object: new (&m_u.obj) ObjectRef(std::move(other.m_u.obj)); break;
        case Tag::Array: new (&m_u.arr) SafeArray(std::move(other.m_u.arr)); break;
        default: break;
    }
    other.destroyHeld();
}

Variant &Variant::assignHeld(const Variant &other) {
    if (this == &other) return *this;
    // Copy first: other may live inside what this Variant holds (an array element).
    Variant copy(other);
    *this = std::move(copy);
    return *this;
}

Variant &Variant::moveAssignHeld(Variant &&other) noexcept {
    if (this == &other) return *this;
    if (m_type >= Tag::String) {
        // other may be owned by what this holds: take it out before releasing.
        Variant taken(std::move(other));
        destroyHeld();
        new (this) Variant(std::move(taken));
        return *this;
    }
    new (this) Variant(std::move(other));
    return *this;
}

Variant Variant::null() {
    Variant v;
    v.m_type = Tag::Null;
    return v;
}

Variant Variant::fromSingle(float value) {
    return scalar(Tag::Single, &U::f32, value);
}

Variant Variant::fromCurrency(int64_t scaledBy10000) {
    return scalar(Tag::Currency, &U::i64, scaledBy10000);
}

Variant Variant::fromDate(double oleDate) {
    return scalar(Tag::Date, &U::f64, oleDate);
}

Variant Variant::fromByte(uint8_t value) {
    return scalar(Tag::Byte, &U::u8, value);
}

Variant Variant::fromError(int32_t scode) {
    return scalar(Tag::Error, &U::i32, scode);
}

Variant Variant::missing() {
    return fromError(MissingArgumentCode);
}

Variant Variant::fromObject(ObjectRef object) {
    Variant v;
    new (&v.m_u.obj) ObjectRef(std::move(object));
    v.m_type = Tag::Object;
    return v;
}

Variant Variant::nothing() {
    return fromObject(ObjectRef());
}

Variant Variant::fromArray(SafeArray array) {
    Variant v;
    new (&v.m_u.arr) SafeArray(std::move(array));
    v.m_type = Tag::Array;
    return v;
}

Variant Variant::byRef(Variant *target) {
    Variant v;
    v.m_type = Tag::ByRef;
    // A reference to a reference points straight at the final target.
    v.m_u.ref = &target->deref();
    return v;
}

void Variant::assign(const Variant &value) {
    Variant &target = deref();
    const Variant &source = value.deref();
    if (&target != &source) target = source;
}

// Type queries ----------------------------------------------------------------

VarType Variant::arrayType() const {
    return VarType::Array | m_u.arr.elementType();
}

bool Variant::isNothing() const {
    const Variant &v = deref();
    return v.m_type == Tag::Object && v.m_u.obj.isNothing();
}

bool Variant::isMissing() const {
    const Variant &v = deref();
    return v.m_type == Tag::Error && v.m_u.i32 == MissingArgumentCode;
}

bool Variant::isNumber() const {
    switch (deref().m_type) {
        case Tag::Integer:
        case Tag::Long:
        case Tag::Single:
        case Tag::Double:
        case Tag::Currency:
        case Tag::Byte: return true;
        default: return false;
    }
}

bool Variant::isNumeric() const {
    const Tag t = deref().m_type;
    return isNumber() || t == Tag::Boolean || t == Tag::Empty;
}

// Raw reads -------------------------------------------------------------------

const SafeArray &Variant::arrayValue() const {
    assert(deref().m_type == Tag::Array);
    return deref().m_u.arr;
}
SafeArray &Variant::arrayRef() {
    assert(deref().m_type == Tag::Array);
    return deref().m_u.arr;
}

// Conversions -----------------------------------------------------------------

namespace {

// The value an object stands for in an expression.
Variant objectDefault(const ObjectRef &object) {
    if (!object) throw VbError(errc::ObjectVariableNotSet);
    Variant value = object->defaultValue();
    if (value.isObject()) {
        // A default member that gives an object again: take that one's value.
        const ObjectRef inner = value.objectValue();
        if (!inner) throw VbError(errc::ObjectVariableNotSet);
        value = inner->defaultValue();
        if (value.isObject()) throw VbError(errc::TypeMismatch);
    }
    return Variant(value.deref());
}

} // namespace

// The conversions to numbers share one reading of the value as a double; the
// integer conversions then round and check their range.
static double numberOf(const Variant &value) {
    const Variant &v = value.deref();
    switch (v.type()) {
        case VarType::Empty: return 0;
        case VarType::Null: throw VbError(errc::InvalidUseOfNull);
        case VarType::Integer: return v.int16Value();
        case VarType::Long: return v.int32Value();
        case VarType::Single: return v.singleValue();
        case VarType::Double: return v.doubleValue();
        case VarType::Currency: return double(v.currencyValue()) / 10000.0;
        case VarType::Date: return v.dateValue();
        case VarType::Boolean: return v.boolValue() ? -1 : 0;
        case VarType::Byte: return v.byteValue();
        case VarType::String: {
            if (auto number = parseNumber(v.stringValue())) return *number;
            throw VbError(errc::TypeMismatch);
        }
        case VarType::Object: return numberOf(objectDefault(v.objectValue()));
        default: throw VbError(errc::TypeMismatch);
    }
}

static double roundedInRange(const Variant &value, double low, double high) {
    const double rounded = roundHalfEven(numberOf(value));
    if (!(rounded >= low && rounded <= high)) throw VbError(errc::Overflow);
    return rounded;
}

double roundHalfEven(double value) {
    return std::nearbyint(value); // the default rounding mode rounds half to even
}

int16_t Variant::toInt16() const {
    const Variant &v = deref();
    if (v.m_type == Tag::Integer) return v.m_u.i16;
    // Hexadecimal and octal text is a bit pattern: within 16 bits it is read
    // as an Integer's, so "&HFFFF" is -1.
    if (v.m_type == Tag::String && v.m_u.str.trimmed().startsWith(u'&')) {
        const std::optional<double> pattern = parseNumber(v.m_u.str);
        if (pattern && *pattern >= 32768.0 && *pattern <= 65535.0) return int16_t(*pattern - 65536.0);
    }
    return int16_t(roundedInRange(v, -32768.0, 32767.0));
}

int32_t Variant::toInt32() const {
    const Variant &v = deref();
    if (v.m_type == Tag::Long) return v.m_u.i32;
    if (v.m_type == Tag::Integer) return v.m_u.i16;
    return int32_t(roundedInRange(v, -2147483648.0, 2147483647.0));
}

uint8_t Variant::toByte() const {
    const Variant &v = deref();
    if (v.m_type == Tag::Byte) return v.m_u.u8;
    // True is all bits set, which a Byte holds as 255 rather than overflowing on -1.
    if (v.m_type == Tag::Boolean) return v.m_u.b ? 255 : 0;
    return uint8_t(roundedInRange(v, 0.0, 255.0));
}

double Variant::toDouble() const {
    const Variant &v = deref();
    if (v.m_type == Tag::Double) return v.m_u.f64;
    return numberOf(v);
}

float Variant::toSingle() const {
    const Variant &v = deref();
    if (v.m_type == Tag::Single) return v.m_u.f32;
    const double d = numberOf(v);
    if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX)) throw VbError(errc::Overflow);
    return float(d);
}

int64_t Variant::toCurrency() const {
    const Variant &v = deref();
    switch (v.m_type) {
        case Tag::Currency: return v.m_u.i64;
        case Tag::Integer: return int64_t(v.m_u.i16) * 10000;
        case Tag::Long: return int64_t(v.m_u.i32) * 10000;
        case Tag::Byte: return int64_t(v.m_u.u8) * 10000;
        default: break;
    }
    const double scaled = roundHalfEven(numberOf(v) * 10000.0);
    // The largest Currency is 922337203685477.5807; doubles that reach 2^63 do not fit.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) throw VbError(errc::Overflow);
    return int64_t(scaled);
}

double Variant::toDate() const {
    const Variant &v = deref();
    double d = 0;
    switch (v.m_type) {
        case Tag::Date: return v.m_u.f64;
        case Tag::String:
            if (auto date = parseDate(v.m_u.str)) return *date;
            if (auto number = parseNumber(v.m_u.str)) {
                d = *number;
                break;
            }
            throw VbError(errc::TypeMismatch);
        default: d = numberOf(v); break;
    }
    if (!(d >= MinDate && d < MaxDate + 1e-8)) throw VbError(errc::Overflow);
    return d;
}

bool Variant::toBool() const {
    const Variant &v = deref();
    switch (v.m_type) {
        case Tag::Boolean: return v.m_u.b;
        case Tag::Empty: return false;
        case Tag::Null: throw VbError(errc::InvalidUseOfNull);
        case Tag::Integer: return v.m_u.i16 != 0;
        case Tag::Long: return v.m_u.i32 != 0;
        case Tag::Byte: return v.m_u.u8 != 0;
        case Tag::Single: return v.m_u.f32 != 0;
        case Tag::Double:
        case Tag::Date: return v.m_u.f64 != 0;
        case Tag::Currency: return v.m_u.i64 != 0;
        case Tag::String: {
            const QString text = v.m_u.str.trimmed();
            // The words, and the #TRUE# and #FALSE# forms that files written with Write # hold.
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                text.compare(QLatin1String("#True#"), Qt::CaseInsensitive) == 0)
                return true;
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
                text.compare(QLatin1String("#False#"), Qt::CaseInsensitive) == 0)
                return false;
            if (auto number = parseNumber(text)) return *number != 0;
            throw VbError(errc::TypeMismatch);
        }
        case Tag::Object: return objectDefault(v.m_u.obj).toBool();
        default: throw VbError(errc::TypeMismatch);
    }
}

QString Variant::toString() const {
    const Variant &v = deref();
    switch (v.m_type) {
        case Tag::String: return v.m_u.str;
        case Tag::Empty: return QString();
        case Tag::Null: throw VbError(errc::InvalidUseOfNull);
        case Tag::Integer: return QString::number(v.m_u.i16);
        case Tag::Long: return QString::number(v.m_u.i32);
        case Tag::Byte: return QString::number(v.m_u.u8);
        case Tag::Single: return formatSingle(v.m_u.f32);
        case Tag::Double: return formatDouble(v.m_u.f64);
        case Tag::Currency: return formatCurrency(v.m_u.i64);
        case Tag::Date: return formatDate(v.m_u.f64);
        case Tag::Boolean: return v.m_u.b ? QStringLiteral("True") : QStringLiteral("False");
        case Tag::Object: return objectDefault(v.m_u.obj).toString();
        default: throw VbError(errc::TypeMismatch);
    }
}

ObjectRef Variant::toObject() const {
    const Variant &v = deref();
    if (v.m_type != Tag::Object) throw VbError(errc::ObjectRequired);
    return v.m_u.obj;
}

Variant Variant::convertedTo(VarType type) const {
    switch (type) {
        case VarType::Integer: return fromInt16(toInt16());
        case VarType::Long: return fromInt32(toInt32());
        case VarType::Byte: return fromByte(toByte());
        case VarType::Single: return fromSingle(toSingle());
        case VarType::Double: return fromDouble(toDouble());
        case VarType::Currency: return fromCurrency(toCurrency());
        case VarType::Date: return fromDate(toDate());
        case VarType::Boolean: return fromBool(toBool());
        case VarType::String: return fromString(toString());
        case VarType::Object: return fromObject(toObject());
        case VarType::Variant: return Variant(deref());
        case VarType::Empty: return Variant();
        case VarType::Null: return null();
        default: throw VbError(errc::TypeMismatch);
    }
}

Variant Variant::value() const {
    const Variant &v = deref();
    if (v.m_type == Tag::Object) return objectDefault(v.m_u.obj);
    return Variant(v);
}

bool Variant::operator==(const Variant &other) const {
    const Variant &a = deref();
    const Variant &b = other.deref();
    if (a.m_type != b.m_type) return false;
    switch (a.m_type) {
        case Tag::Empty:
        case Tag::Null: return true;
        case Tag::Integer: return a.m_u.i16 == b.m_u.i16;
        case Tag::Long:
        case Tag::Error: return a.m_u.i32 == b.m_u.i32;
        case Tag::Single: return a.m_u.f32 == b.m_u.f32;
        case Tag::Double:
        case Tag::Date: return a.m_u.f64 == b.m_u.f64;
        case Tag::Currency: return a.m_u.i64 == b.m_u.i64;
        case Tag::Boolean: return a.m_u.b == b.m_u.b;
        case Tag::Byte: return a.m_u.u8 == b.m_u.u8;
        case Tag::String: return a.m_u.str == b.m_u.str;
        case Tag::Object: return a.m_u.obj == b.m_u.obj;
        case Tag::Array: return a.m_u.arr.sharesWith(b.m_u.arr);
        default: return false;
    }
}

} // namespace automation
