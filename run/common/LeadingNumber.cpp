#include "common/LeadingNumber.h"

#include <cmath>

double LeadingNumber(const QString &text) {
    QString digits;
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) digits += text[i++];
    bool seenDigit = false, seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else if (c == ' ' || c == '\t') {
            continue; // the runtime's Val ignores blanks inside the number
        } else {
            break;
        }
    }
    if (!seenDigit) return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        QString exponent = "e";
        int j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const int firstDigit = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            exponent += text[j++];
        if (j > firstDigit) digits += exponent;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}
