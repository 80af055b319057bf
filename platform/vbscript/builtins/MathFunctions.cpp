// Arithmetic functions. Int, Fix, Abs and Round keep the type of their
// argument where it can hold the result (an Integer stays an Integer, a date
// a date); text is read as a Double.

#include <cmath>
#include <cstring>
#include <limits>

#include <QTime>

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

using automation::errc::kInvalidProcedureCall;
using automation::errc::kOverflow;

Variant numericResult(VarType source, double value) {
    const bool fitsInt16 = value >= INT16_MIN && value <= INT16_MAX;
    const bool fitsInt32 = value >= INT32_MIN && value <= INT32_MAX;
    switch (source) {
        case VarType::Integer:
        case VarType::Boolean:
        case VarType::Empty:
            if (fitsInt16) return Variant::fromInt16(static_cast<std::int16_t>(value));
            [[fallthrough]];
        case VarType::Long:
            if (fitsInt32) return Variant::fromInt32(static_cast<std::int32_t>(value));
            return Variant::fromDouble(value);
        case VarType::Byte:
            return value >= 0 && value <= 255 ? Variant::fromByte(static_cast<std::uint8_t>(value))
                                              : Variant::fromInt16(static_cast<std::int16_t>(value));
        case VarType::Single: return Variant::fromSingle(static_cast<float>(value));
        case VarType::Currency: return Variant::fromCurrency(std::llround(value * 10000.0));
        case VarType::Date: return Variant::fromDate(value);
        default: return Variant::fromDouble(value);
    }
}

// Applies `f` to the value, keeping its kind; Null stays Null.
template <class F>
Variant keepingType(const Variant &argument, F f) {
    if (argument.isNull()) return Variant::null();
    const Variant value = argument.value();
    if (value.isNull()) return Variant::null();
    const VarType type = value.type();
    if (type == VarType::Currency)
        return numericResult(type, f(static_cast<double>(value.currencyValue()) / 10000.0));
    return numericResult(type, f(value.toDouble()));
}

Variant Int(Args a) {
    return keepingType(a[0], [](double x) { return std::floor(x); });
}

Variant Fix(Args a) {
    return keepingType(a[0], [](double x) { return std::trunc(x); });
}

Variant Abs(Args a) {
    return keepingType(a[0], [](double x) { return std::fabs(x); });
}

Variant Round(Args a) {
    const std::int32_t digits = optionalLong(a, 1, 0);
    if (digits < 0) raise(kInvalidProcedureCall);
    // A Boolean is already whole and stays a Boolean.
    if (a[0].isBool()) return a[0].deref();
    return keepingType(a[0], [digits](double x) {
        const double scale = std::pow(10.0, digits);
        const double scaled = x * scale;
        if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) // 2^52: already whole
            return x;
        return automation::roundHalfEven(scaled) / scale;
    });
}

Variant Sgn(Args a) {
    const double x = doubleOf(a[0]);
    return Variant::fromInt16(static_cast<std::int16_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
}

Variant checkedDouble(double value) {
    if (!std::isfinite(value)) raise(kOverflow);
    return Variant::fromDouble(value);
}

Variant Sqr(Args a) {
    const double x = doubleOf(a[0]);
    if (x < 0) raise(kInvalidProcedureCall);
    return Variant::fromDouble(std::sqrt(x));
}

Variant Exp(Args a) {
    return checkedDouble(std::exp(doubleOf(a[0])));
}

Variant Log(Args a) {
    const double x = doubleOf(a[0]);
    if (x <= 0) raise(kInvalidProcedureCall);
    return Variant::fromDouble(std::log(x));
}

Variant Sin(Args a) {
    return Variant::fromDouble(std::sin(doubleOf(a[0])));
}
Variant Cos(Args a) {
    return Variant::fromDouble(std::cos(doubleOf(a[0])));
}
Variant Tan(Args a) {
    return checkedDouble(std::tan(doubleOf(a[0])));
}
Variant Atn(Args a) {
    return Variant::fromDouble(std::atan(doubleOf(a[0])));
}

// The runtime's 24-bit linear congruential generator, so that a script that
// seeds with Rnd(-n) or Randomize n sees a repeatable series.
std::uint32_t randomSeed = 0x50000;

float currentRandom() {
    return static_cast<float>(randomSeed) / 16777216.0f;
}

void stepRandom() {
    randomSeed = (randomSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
}

Variant Rnd(Args a) {
    const Variant *arg = optional(a, 0);
    const float x = arg ? static_cast<float>(doubleOf(*arg)) : 1.0f;
    if (x == 0) return Variant::fromSingle(currentRandom());
    if (x < 0) {
        std::uint32_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        randomSeed = (bits + (bits >> 24)) & 0xFFFFFFu;
    }
    stepRandom();
    return Variant::fromSingle(currentRandom());
}

Variant Randomize(Args a) {
    const Variant *arg = optional(a, 0);
    const double seed = arg ? doubleOf(*arg) : QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    const std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
    randomSeed = (((high ^ (high >> 16)) & 0xFFFFu) << 8) | (randomSeed & 0xFFu);
    return Variant();
}

Variant RGB(Args a) {
    std::int32_t colour = 0;
    for (int i = 2; i >= 0; --i) {
        const std::int32_t part = longOf(a[i]);
        if (part < 0) raise(kInvalidProcedureCall);
        colour = colour * 256 + std::min(part, 255);
    }
    return Variant::fromInt32(colour);
}

const Entry kEntries[] = {
    {"Int", 1, 1, Int}, {"Fix", 1, 1, Fix},
    {"Abs", 1, 1, Abs}, {"Round", 1, 2, Round},
    {"Sgn", 1, 1, Sgn}, {"Sqr", 1, 1, Sqr},
    {"Exp", 1, 1, Exp}, {"Log", 1, 1, Log},
    {"Sin", 1, 1, Sin}, {"Cos", 1, 1, Cos},
    {"Tan", 1, 1, Tan}, {"Atn", 1, 1, Atn},
    {"Rnd", 0, 1, Rnd}, {"Randomize", 0, 1, Randomize},
    {"RGB", 3, 3, RGB},
};

} // namespace

std::span<const Entry> mathFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
