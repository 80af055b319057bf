#include "common/LeadingNumber.h"

#include "automation/VbError.h"

#include <cmath>

namespace {

QString WithoutBlanks(const QString &text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') kept += c;
    return kept;
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits after "&H" or "&O", as the runtime's Integer or Long.
double RadixNumber(const QString &text, int radix) {
    quint64 value = 0;
    for (QChar c : text) {
        const char16_t lower = QChar(c).toLower().unicode();
        // Starting at radix makes a character that is no digit end the loop just as a digit too
        // large does: "&O178" stops at the 8 and gives 15.
        int digit = radix;
        if (IsAsciiDigit(c))
            digit = c.unicode() - u'0';
        else if (lower >= u'a' && lower <= u'f')
            digit = lower - u'a' + 10;
        if (digit >= radix) break;
        value = value * radix + digit;
        // Tested after every digit, so value is at most 32 bits wide before each multiplication
        // and the 64-bit sum cannot wrap.
        if (value > 0xFFFFFFFFull) throw automation::VbError(automation::errc::kOverflow);
    }
    // The value decides the width, not the count of digits: "&HFFFF" and "&H0000FFFF" both give
    // -1, while "&H10000" gives 65536.
    if (value <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(value));
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

} // namespace

double LeadingNumber(const QString &original) {
    const QString text = WithoutBlanks(original);
    if (text.startsWith(u'&')) {
        if (text.size() > 1 && (text[1] == u'H' || text[1] == u'h')) return RadixNumber(text.mid(2), 16);
        if (text.size() > 1 && (text[1] == u'O' || text[1] == u'o')) return RadixNumber(text.mid(2), 8);
        return RadixNumber(text.mid(1), 8);
    }
    QString digits;
    int i = 0;
    const int n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) digits += text[i++];
    bool seenDigit = false, seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsAsciiDigit(c)) {
            digits += c;
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point, as in "-.", is no number.
    if (!seenDigit) return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        QString exponent = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) exponent += text[j++];
        const int firstDigit = j;
        while (j < n && IsAsciiDigit(text[j]))
            exponent += text[j++];
        // An exponent without digits is dropped, so "5E+" still gives 5 instead of failing the
        // conversion.
        if (j > firstDigit) digits += exponent;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // A number too large for a double, such as "1E999", comes back as 0 and not as infinity.
    return ok && std::isfinite(value) ? value : 0;
}
