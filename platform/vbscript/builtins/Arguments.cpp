#include "vbscript/builtins/Arguments.h"

namespace vbscript::builtins {

void raise(int number) {
    throw automation::VbError(number);
}

const Variant *optional(Args args, std::size_t index) {
    if (index >= args.size() || args[index].isMissing()) return nullptr;
    return &args[index];
}

const Variant &notNull(const Variant &value) {
    if (value.isNull()) raise(automation::errc::kInvalidUseOfNull);
    return value;
}

QString stringOf(const Variant &value) {
    return notNull(value).toString();
}

std::int32_t longOf(const Variant &value) {
    return notNull(value).toInt32();
}

double doubleOf(const Variant &value) {
    return notNull(value).toDouble();
}

std::int32_t optionalLong(Args args, std::size_t index, std::int32_t fallback) {
    const Variant *arg = optional(args, index);
    return arg ? longOf(*arg) : fallback;
}

bool optionalBool(Args args, std::size_t index, bool fallback) {
    const Variant *arg = optional(args, index);
    return arg ? notNull(*arg).toBool() : fallback;
}

bool textCompare(Args args, std::size_t index) {
    const std::int32_t mode = optionalLong(args, index, 0);
    if (mode != 0 && mode != 1) raise(automation::errc::kInvalidProcedureCall);
    return mode == 1;
}

bool tristate(Args args, std::size_t index, bool fallback) {
    const std::int32_t value = optionalLong(args, index, -2);
    if (value == -2) return fallback;
    return value != 0;
}

int firstDayOfWeek(Args args, std::size_t index) {
    const std::int32_t day = optionalLong(args, index, 1);
    if (day < 0 || day > 7) raise(automation::errc::kInvalidProcedureCall);
    return day == 0 ? 1 : day;
}

double dateOf(const Variant &value) {
    return notNull(value).toDate();
}

Variant fromInt64AsLong(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) raise(automation::errc::kOverflow);
    return Variant::fromInt32(static_cast<std::int32_t>(value));
}

void checkTextLength(std::int64_t length) {
    if (length > kLongestText) raise(automation::errc::kOutOfMemory);
    ensureRoomRunning(textBytes(length));
}

} // namespace vbscript::builtins
