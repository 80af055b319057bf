// Escape and Unescape: the %XX and %uXXXX encoding that scripts use to put
// any text into a cookie, a URL or a settings value.

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

// Letters, digits and @*_+-./ pass unchanged.
bool passesUnescaped(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           QStringView(u"@*_+-./").contains(QChar(c));
}

Variant Escape(Args a) {
    const QString text = stringOf(a[0]);
    QString out;
    out.reserve(text.size());
    // A character becomes up to six: the length is known before anything grows.
    std::int64_t length = 0;
    for (const QChar c : text)
        length += passesUnescaped(c.unicode()) ? 1 : c.unicode() < 0x100 ? 3 : 6;
    checkTextLength(length);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (passesUnescaped(code))
            out += c;
        else if (code < 0x100)
            out += QStringLiteral("%%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%u") + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    }
    return Variant::fromString(out);
}

// The code of `digits` hexadecimal digits at `at`, or -1 when they are not all there.
int hexCode(const QString &text, qsizetype at, int digits) {
    if (at + digits > text.size()) return -1;
    int code = 0;
    for (qsizetype i = at; i < at + digits; ++i) {
        const int digit = QStringView(u"0123456789abcdef").indexOf(text[i].toLower());
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    return code;
}

// A "%" that starts no complete sequence stays as it is.
Variant Unescape(Args a) {
    const QString text = stringOf(a[0]);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            if (i + 1 < text.size() && text[i + 1] == u'u') {
                if (const int code = hexCode(text, i + 2, 4); code >= 0) {
                    out += QChar(static_cast<char16_t>(code));
                    i += 5;
                    continue;
                }
            } else if (const int code = hexCode(text, i + 1, 2); code >= 0) {
                out += QChar(static_cast<char16_t>(code));
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return Variant::fromString(out);
}

const Entry kEntries[] = {
    {"Escape", 1, 1, Escape},
    {"Unescape", 1, 1, Unescape},
};

} // namespace

std::span<const Entry> escapeFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
