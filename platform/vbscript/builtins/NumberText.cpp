#include "vbscript/builtins/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vbscript::builtins {
namespace {

// The digits without a sign; `negative` tells whether one is due.
QString unsignedNumberText(double value, const NumberLayout &layout, bool &negative) {
    // Fifteen significant digits first, as the runtime converts a Double, so
    // that 1.005 rounds to 1.01 the way a script author expects.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    QString mantissa;
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += QLatin1Char(*p);
    const int exponent = std::atoi(p + 1);

    // Digit string D with the decimal point after `pointAt` digits.
    int pointAt = exponent + 1;
    const int keep = pointAt + layout.digits;
    if (keep < 0) {
        mantissa = QStringLiteral("0");
        pointAt = 1;
    } else if (keep < mantissa.size()) {
        const bool roundUp = mantissa[keep] >= QLatin1Char('5');
        mantissa.truncate(keep);
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (mantissa[i] == QLatin1Char('9')) {
                    mantissa[i] = QLatin1Char('0');
                } else {
                    mantissa[i] = QChar(mantissa[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0) {
                mantissa.prepend(QLatin1Char('1'));
                ++pointAt;
            }
        }
    }
    // Pad so that the integer and fraction parts both exist.
    if (pointAt <= 0) {
        mantissa.prepend(QString(1 - pointAt, QLatin1Char('0')));
        pointAt = 1;
    }
    const int wanted = pointAt + layout.digits;
    if (mantissa.size() < wanted) mantissa.append(QString(wanted - mantissa.size(), QLatin1Char('0')));

    QString integerPart = mantissa.left(pointAt);
    const QString fraction = mantissa.mid(pointAt, layout.digits);
    while (integerPart.size() > 1 && integerPart[0] == QLatin1Char('0'))
        integerPart.remove(0, 1);

    negative = value < 0 &&
               (integerPart != QLatin1String("0") || fraction.count(QLatin1Char('0')) != fraction.size());

    if (integerPart == QLatin1String("0") && !layout.leadingZero && layout.digits > 0) integerPart.clear();
    if (layout.grouping)
        for (qsizetype i = integerPart.size() - 3; i > 0; i -= 3)
            integerPart.insert(i, QLatin1Char(','));
    return layout.digits > 0 ? integerPart + QLatin1Char('.') + fraction : integerPart;
}

} // namespace

QString numberText(double value, const NumberLayout &layout, const QString &prefix, const QString &suffix) {
    bool negative = false;
    const QString body = prefix + unsignedNumberText(value, layout, negative) + suffix;
    if (!negative) return body;
    return layout.parentheses ? QLatin1Char('(') + body + QLatin1Char(')') : QLatin1Char('-') + body;
}

} // namespace vbscript::builtins
