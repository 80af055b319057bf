#pragma once

#include "Ast.h"

#include "automation/Variant.h"

namespace vbscript {

// The language's operators on Variants: type of the result as the runtime
// chooses it (Integer widening to Long and then Double on overflow), Null
// propagation, objects through their default member. Errors as VbError.
automation::Variant binaryOp(BinOp op, const automation::Variant &a, const automation::Variant &b);
automation::Variant unaryOp(UnOp op, const automation::Variant &a);

// The truth of a condition (If, While, Until): Null counts as False.
bool isTrue(const automation::Variant &v);

// binaryOp and isTrue with their commonest cases (Integer and Long
// arithmetic and comparison, a Boolean condition) worked out where the
// script uses them, without a call; the rest goes to the general rules.
[[noreturn]] void raiseDivisionByZero();

[[gnu::always_inline]] inline automation::Variant applyBinary(BinOp op, const automation::Variant &a,
                                                              const automation::Variant &b) {
    using automation::Variant;
    using automation::VarType;
    const VarType ta = a.type(), tb = b.type();
    if ((ta == VarType::Integer || ta == VarType::Long) && (tb == VarType::Integer || tb == VarType::Long)) {
        const int64_t x = ta == VarType::Integer ? a.int16Value() : a.int32Value();
        const int64_t y = tb == VarType::Integer ? b.int16Value() : b.int32Value();
        const bool asLong = ta == VarType::Long || tb == VarType::Long;
        const auto whole = [asLong](int64_t v) {
            if (!asLong && v >= INT16_MIN && v <= INT16_MAX) return Variant::fromInt16(int16_t(v));
            if (v >= INT32_MIN && v <= INT32_MAX) return Variant::fromInt32(int32_t(v));
            return Variant::fromDouble(double(v));
        };
        switch (op) {
            case BinOp::Add: return whole(x + y);
            case BinOp::Sub: return whole(x - y);
            case BinOp::Mul: return whole(x * y);
            case BinOp::Lt: return Variant::fromBool(x < y);
            case BinOp::Le: return Variant::fromBool(x <= y);
            case BinOp::Gt: return Variant::fromBool(x > y);
            case BinOp::Ge: return Variant::fromBool(x >= y);
            case BinOp::Eq: return Variant::fromBool(x == y);
            case BinOp::Ne: return Variant::fromBool(x != y);
            case BinOp::IntDiv:
            case BinOp::Mod: {
                if (y == 0) raiseDivisionByZero();
                // Divided in 32 bits, which is quicker; only -2147483648 \ -1
                // leaves that range.
                if (y == -1) return whole(op == BinOp::IntDiv ? -x : 0);
                const int32_t i = int32_t(x), j = int32_t(y);
                return whole(op == BinOp::IntDiv ? i / j : i % j);
            }
            default: break;
        }
    }
    return binaryOp(op, a, b);
}

inline bool conditionHolds(const automation::Variant &v) {
    if (v.type() == automation::VarType::Boolean) return v.boolValue();
    return isTrue(v);
}

} // namespace vbscript
