#include "Operators.h"

#include "automation/VbError.h"
#include "builtins/Arguments.h"

#include <cmath>
#include <limits>

namespace vbscript {

using automation::Variant;
using automation::VarType;
using automation::VbError;

namespace {

// The numeric classes the arithmetic operators work in, widest last.
enum class Rank { Byte, Integer, Long, Single, Double, Currency, Date };

struct Num {
    Rank rank;
    int64_t i = 0; // Byte, Integer, Long; Currency scaled by 10000
    double d = 0;  // Single, Double, Date
};

[[noreturn]] void typeMismatch() {
    throw VbError(automation::errc::kTypeMismatch);
}
[[noreturn]] void overflow() {
    throw VbError(automation::errc::kOverflow);
}

Num toNum(const Variant &v) {
    switch (v.type()) {
        case VarType::Empty: return {Rank::Integer, 0, 0};
        case VarType::Boolean: return {Rank::Integer, v.boolValue() ? -1 : 0, 0};
        case VarType::Byte: return {Rank::Byte, v.byteValue(), 0};
        case VarType::Integer: return {Rank::Integer, v.int16Value(), 0};
        case VarType::Long: return {Rank::Long, v.int32Value(), 0};
        case VarType::Single: return {Rank::Single, 0, double(v.singleValue())};
        case VarType::Double: return {Rank::Double, 0, v.doubleValue()};
        case VarType::Currency: return {Rank::Currency, v.currencyValue(), 0};
        case VarType::Date: return {Rank::Date, 0, v.dateValue()};
        case VarType::String: {
            auto d = automation::parseNumber(v.stringValue());
            if (!d) typeMismatch();
            return {Rank::Double, 0, *d};
        }
        default: typeMismatch();
    }
}

double asDouble(const Num &n) {
    switch (n.rank) {
        case Rank::Byte:
        case Rank::Integer:
        case Rank::Long: return double(n.i);
        case Rank::Currency: return double(n.i) / 10000.0;
        default: return n.d;
    }
}

bool isIntegral(Rank r) {
    return r == Rank::Byte || r == Rank::Integer || r == Rank::Long;
}

// An integral result in the narrowest type at least as wide as `rank`.
Variant integral(int64_t v, Rank rank) {
    if (rank == Rank::Byte && v >= 0 && v <= 255) return Variant::fromByte(uint8_t(v));
    if (rank <= Rank::Integer && v >= INT16_MIN && v <= INT16_MAX) return Variant::fromInt16(int16_t(v));
    if (v >= INT32_MIN && v <= INT32_MAX) return Variant::fromInt32(int32_t(v));
    return Variant::fromDouble(double(v));
}

Variant floating(double v, Rank rank) {
    if (std::isnan(v) || std::isinf(v)) overflow();
    if (rank == Rank::Single) {
        if (std::fabs(v) <= double(std::numeric_limits<float>::max())) return Variant::fromSingle(float(v));
        return Variant::fromDouble(v);
    }
    if (rank == Rank::Date) {
        if (v < automation::kMinDate || v > automation::kMaxDate) overflow();
        return Variant::fromDate(v);
    }
    return Variant::fromDouble(v);
}

Variant currency(long double scaled) {
    if (scaled > (long double)INT64_MAX || scaled < (long double)INT64_MIN) overflow();
    return Variant::fromCurrency(int64_t(std::llround(double(scaled))));
}

Rank resultRank(Rank a, Rank b) {
    if ((a == Rank::Single && b == Rank::Long) || (a == Rank::Long && b == Rank::Single)) return Rank::Double;
    if ((a == Rank::Currency && (b == Rank::Single || b == Rank::Double)) ||
        (b == Rank::Currency && (a == Rank::Single || a == Rank::Double)))
        return Rank::Double;
    return std::max(a, b);
}

Variant arith(BinOp op, const Num &x, const Num &y) {
    Rank r = resultRank(x.rank, y.rank);
    if (op == BinOp::Mul && r == Rank::Date) r = Rank::Double;
    if (op == BinOp::Sub && x.rank == Rank::Date && y.rank == Rank::Date) r = Rank::Double;
    if (isIntegral(r)) {
        int64_t v = 0;
        switch (op) {
            case BinOp::Add: v = x.i + y.i; break;
            case BinOp::Sub: v = x.i - y.i; break;
            case BinOp::Mul: v = x.i * y.i; break;
            default: break;
        }
        return integral(v, r);
    }
    if (r == Rank::Currency) {
        const long double a =
            x.rank == Rank::Currency ? (long double)x.i : (long double)asDouble(x) * 10000.0L;
        const long double b =
            y.rank == Rank::Currency ? (long double)y.i : (long double)asDouble(y) * 10000.0L;
        switch (op) {
            case BinOp::Add: return currency(a + b);
            case BinOp::Sub: return currency(a - b);
            case BinOp::Mul: return currency(a * b / 10000.0L);
            default: break;
        }
    }
    const double a = asDouble(x), b = asDouble(y);
    switch (op) {
        case BinOp::Add: return floating(a + b, r);
        case BinOp::Sub: return floating(a - b, r);
        case BinOp::Mul: return floating(a * b, r);
        default: break;
    }
    return {};
}

// Operands of \ and Mod: whole numbers, rounded half to even.
int64_t wholeOperand(const Num &n) {
    if (isIntegral(n.rank)) return n.i;
    const double d = automation::roundHalfEven(asDouble(n));
    if (d < double(INT32_MIN) || d > double(INT32_MAX)) overflow();
    return int64_t(d);
}

Rank wholeRank(const Num &x, const Num &y) {
    const Rank a = isIntegral(x.rank) ? x.rank : Rank::Long;
    const Rank b = isIntegral(y.rank) ? y.rank : Rank::Long;
    return std::max(a, b);
}

// Operands of the logical operators: Booleans stay Booleans, others become
// whole numbers.
struct Bits {
    bool isBool;
    int64_t v;
    Rank rank;
};

Bits toBits(const Variant &v) {
    if (v.type() == VarType::Boolean) return {true, v.boolValue() ? -1 : 0, Rank::Integer};
    const Num n = toNum(v);
    return {false, wholeOperand(n), isIntegral(n.rank) ? n.rank : Rank::Long};
}

Variant bitsResult(int64_t v, const Bits &a, const Bits &b) {
    if (a.isBool && b.isBool) return Variant::fromBool(v != 0);
    const Rank r = std::max(a.rank, b.rank);
    if (r == Rank::Byte) return Variant::fromByte(uint8_t(v));
    if (r == Rank::Integer) return Variant::fromInt16(int16_t(v));
    return Variant::fromInt32(int32_t(v));
}

Variant logical(BinOp op, const Variant &a, const Variant &b) {
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn) {
        if (an && bn) return Variant::null();
        const Variant &other = an ? b : a;
        const Bits o = toBits(other);
        switch (op) {
            case BinOp::And:
                if (o.v == 0) return o.isBool ? Variant::fromBool(false) : bitsResult(0, o, o);
                return Variant::null();
            case BinOp::Or:
                if (o.v == -1) return o.isBool ? Variant::fromBool(true) : bitsResult(-1, o, o);
                return Variant::null();
            case BinOp::Imp:
                if (an && o.v == -1) return o.isBool ? Variant::fromBool(true) : bitsResult(-1, o, o);
                if (bn && o.v == 0) return o.isBool ? Variant::fromBool(true) : bitsResult(-1, o, o);
                return Variant::null();
            default: return Variant::null();
        }
    }
    const Bits x = toBits(a), y = toBits(b);
    int64_t v = 0;
    switch (op) {
        case BinOp::And: v = x.v & y.v; break;
        case BinOp::Or: v = x.v | y.v; break;
        case BinOp::Xor: v = x.v ^ y.v; break;
        case BinOp::Eqv: v = ~(x.v ^ y.v); break;
        case BinOp::Imp: v = (~x.v) | y.v; break;
        default: break;
    }
    return bitsResult(v, x, y);
}

Variant comparison(BinOp op, const Variant &a, const Variant &b) {
    const std::optional<int> c = automation::compare(a, b, false);
    if (!c) return Variant::null();
    bool r = false;
    switch (op) {
        case BinOp::Eq: r = *c == 0; break;
        case BinOp::Ne: r = *c != 0; break;
        case BinOp::Lt: r = *c < 0; break;
        case BinOp::Gt: r = *c > 0; break;
        case BinOp::Le: r = *c <= 0; break;
        case BinOp::Ge: r = *c >= 0; break;
        default: break;
    }
    return Variant::fromBool(r);
}

// Objects used as values give their default member's value.
const Variant &plain(const Variant &v, Variant &holder) {
    const Variant &d = v.deref();
    if (d.isObject()) {
        if (d.isNothing()) throw VbError(automation::errc::kObjectVariableNotSet);
        holder = d.value();
        return holder;
    }
    return d;
}

} // namespace

void raiseDivisionByZero() {
    throw VbError(automation::errc::kDivisionByZero);
}

Variant binaryOp(BinOp op, const Variant &ra, const Variant &rb) {
    // Fast path, before any other test: the common Integer and Long
    // arithmetic, worked out as where the script uses it, and the logical
    // operators on them.
    const VarType ta = ra.type(), tb = rb.type();
    if ((ta == VarType::Integer || ta == VarType::Long) && (tb == VarType::Integer || tb == VarType::Long)) {
        const Variant &a = ra.deref(), &b = rb.deref();
        const int64_t x = ta == VarType::Integer ? a.int16Value() : a.int32Value();
        const int64_t y = tb == VarType::Integer ? b.int16Value() : b.int32Value();
        const Rank r = (ta == VarType::Long || tb == VarType::Long) ? Rank::Long : Rank::Integer;
        switch (op) {
            case BinOp::Add:
            case BinOp::Sub:
            case BinOp::Mul:
            case BinOp::Lt:
            case BinOp::Le:
            case BinOp::Gt:
            case BinOp::Ge:
            case BinOp::Eq:
            case BinOp::Ne:
            case BinOp::IntDiv:
            case BinOp::Mod: return applyBinary(op, a, b);
            case BinOp::And: return integral(x & y, r);
            case BinOp::Or: return integral(x | y, r);
            case BinOp::Xor: return integral(x ^ y, r);
            default: break;
        }
    }

    if (op == BinOp::Is) {
        const Variant &a = ra.deref(), &b = rb.deref();
        if (!a.isObject() || !b.isObject()) throw VbError(automation::errc::kObjectRequired);
        return Variant::fromBool(a.objectValue().get() == b.objectValue().get());
    }
    Variant ha, hb;
    const Variant &a = plain(ra, ha);
    const Variant &b = plain(rb, hb);
    if (a.isArray() || b.isArray()) typeMismatch();

    switch (op) {
        case BinOp::Concat: {
            if (a.isNull() && b.isNull()) return Variant::null();
            QString s = a.isNull() ? QString() : a.toString();
            const QString tail = b.isNull() ? QString() : b.toString();
            const int64_t length = int64_t(s.size()) + tail.size();
            builtins::chargeText(length, length);
            s += tail;
            return Variant::fromString(std::move(s));
        }
        case BinOp::Eq:
        case BinOp::Ne:
        case BinOp::Lt:
        case BinOp::Gt:
        case BinOp::Le:
        case BinOp::Ge: return comparison(op, a, b);
        case BinOp::And:
        case BinOp::Or:
        case BinOp::Xor:
        case BinOp::Eqv:
        case BinOp::Imp: return logical(op, a, b);
        default: break;
    }

    if (a.isNull() || b.isNull()) return Variant::null();
    if (a.isError() || b.isError() || a.isObject() || b.isObject()) typeMismatch();

    switch (op) {
        case BinOp::Add:
            if (a.isString() && b.isString()) {
                const int64_t length = int64_t(a.stringValue().size()) + b.stringValue().size();
                builtins::chargeText(length, length);
                return Variant::fromString(a.stringValue() + b.stringValue());
            }
            if (a.isString() && b.isEmpty()) return a;
            if (b.isString() && a.isEmpty()) return b;
            return arith(op, toNum(a), toNum(b));
        case BinOp::Sub:
        case BinOp::Mul: return arith(op, toNum(a), toNum(b));
        case BinOp::Div: {
            const Num x = toNum(a), y = toNum(b);
            const double dy = asDouble(y), dx = asDouble(x);
            if (dy == 0) {
                if (dx == 0) overflow();
                throw VbError(automation::errc::kDivisionByZero);
            }
            const Rank r = (x.rank == Rank::Single && y.rank <= Rank::Single && y.rank != Rank::Long) ||
                                   (y.rank == Rank::Single && x.rank <= Rank::Single && x.rank != Rank::Long)
                               ? Rank::Single
                               : Rank::Double;
            return floating(dx / dy, r);
        }
        case BinOp::IntDiv:
        case BinOp::Mod: {
            const Num x = toNum(a), y = toNum(b);
            const int64_t i = wholeOperand(x), j = wholeOperand(y);
            if (j == 0) throw VbError(automation::errc::kDivisionByZero);
            const Rank r = wholeRank(x, y);
            return integral(op == BinOp::IntDiv ? i / j : i % j, r);
        }
        case BinOp::Pow: {
            const double x = asDouble(toNum(a)), y = asDouble(toNum(b));
            if (x < 0 && y != std::floor(y)) throw VbError(automation::errc::kInvalidProcedureCall);
            const double r = std::pow(x, y);
            if (std::isinf(r) || std::isnan(r)) overflow();
            return Variant::fromDouble(r);
        }
        default: break;
    }
    typeMismatch();
}

Variant unaryOp(UnOp op, const Variant &ra) {
    Variant holder;
    const Variant &a = plain(ra, holder);
    if (a.isNull()) return Variant::null();
    if (a.isArray() || a.isError() || a.isObject()) typeMismatch();
    if (op == UnOp::Not) {
        if (a.type() == VarType::Boolean) return Variant::fromBool(!a.boolValue());
        const Bits b = toBits(a);
        return bitsResult(~b.v, b, b);
    }
    const Num n = toNum(a);
    if (op == UnOp::Plus) return a;
    switch (n.rank) {
        case Rank::Byte:
        case Rank::Integer: return integral(-n.i, Rank::Integer);
        case Rank::Long: return integral(-n.i, Rank::Long);
        case Rank::Currency: return currency(-(long double)n.i);
        default: return floating(-n.d, n.rank);
    }
}

bool isTrue(const Variant &rv) {
    const Variant &v = rv.deref();
    switch (v.type()) {
        case VarType::Boolean: return v.boolValue();
        case VarType::Null: return false;
        case VarType::Empty: return false;
        case VarType::Integer: return v.int16Value() != 0;
        case VarType::Long: return v.int32Value() != 0;
        default:
            if (v.isObject()) {
                if (v.isNothing()) throw VbError(automation::errc::kObjectVariableNotSet);
                return isTrue(v.value());
            }
            return v.toBool();
    }
}

} // namespace vbscript
