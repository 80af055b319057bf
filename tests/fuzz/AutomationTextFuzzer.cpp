// Script text reaches the conversions directly (CDbl, CDate, CInt of any
// string): no input may crash them or raise anything but the runtime's errors.
#include "automation/Variant.h"
#include "automation/VbError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const automation::Variant value = automation::Variant::fromString(text);
    const auto attempt = [](auto convert) {
        try {
            convert();
        } catch (const automation::VbError &) {
        }
    };
    attempt([&] { (void)value.toInt16(); });
    attempt([&] { (void)value.toCurrency(); });
    attempt([&] { (void)value.toBool(); });
    attempt([&] {
        // What was read must write back as text and read again.
        const double date = value.toDate();
        (void)automation::Variant::fromDate(date).toString();
    });
    attempt([&] {
        const double number = value.toDouble();
        (void)automation::parseNumber(automation::formatDouble(number));
    });
    attempt([&] { (void)automation::compare(value, automation::Variant::fromInt16(1), true); });
    return 0;
}
