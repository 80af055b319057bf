// GetLocale and SetLocale. Scripts format and read dates, numbers and
// currency in English (United States) on every machine, so that is the one
// locale there is: SetLocale accepts it (by number or name) or 0, the
// system's default, which is the same locale.

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

constexpr std::int32_t kEnglishUnitedStates = 1033;
constexpr std::int32_t kSystemDefault = 0;

Variant GetLocale(Args) {
    return Variant::fromInt32(kEnglishUnitedStates);
}

// Returns the locale in force before the call.
Variant SetLocale(Args a) {
    const Variant &locale = notNull(a[0]);
    const bool accepted =
        locale.isString() ? locale.toString().compare(QLatin1String("en-us"), Qt::CaseInsensitive) == 0
                          : (locale.toInt32() == kEnglishUnitedStates || locale.toInt32() == kSystemDefault);
    if (!accepted) raise(automation::errc::kInvalidProcedureCall);
    return Variant::fromInt32(kEnglishUnitedStates);
}

const Entry kEntries[] = {
    {"GetLocale", 0, 0, GetLocale},
    {"SetLocale", 1, 1, SetLocale},
};

} // namespace

std::span<const Entry> localeFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
