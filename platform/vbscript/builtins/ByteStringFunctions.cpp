// The byte forms of the text functions. A text is a sequence of UTF-16 code
// units, two bytes each with the low byte first, so byte positions run twice
// as fast as character positions. A text holds whole code units only: a
// slice with an odd number of bytes gets a zero byte to complete its last
// unit, and ChrB gives one unit whose low byte is the code.

#include <QByteArray>

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"
#include "vbscript/builtins/TextSearch.h"

namespace vbscript::builtins {
namespace {

using automation::errc::kInvalidProcedureCall;

QByteArray bytesOf(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString textOf(QByteArrayView bytes) {
    QString text;
    text.reserve((bytes.size() + 1) / 2);
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        text += QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return text;
}

std::int32_t nonNegative(std::int32_t n) {
    if (n < 0) raise(kInvalidProcedureCall);
    return n;
}

Variant text(QByteArrayView bytes) {
    return Variant::fromString(textOf(bytes));
}

Variant AscB(Args a) {
    const QString s = stringOf(a[0]);
    if (s.isEmpty()) raise(kInvalidProcedureCall);
    return Variant::fromInt16(static_cast<std::int16_t>(s[0].unicode() & 0xFF));
}

Variant ChrB(Args a) {
    const std::int32_t code = longOf(a[0]);
    if (code < 0 || code > 255) raise(kInvalidProcedureCall);
    return Variant::fromString(QString(QChar(static_cast<char16_t>(code))));
}

Variant LeftB(Args a) {
    const std::int32_t n = nonNegative(longOf(a[1]));
    if (a[0].isNull()) return Variant::null();
    return text(bytesOf(a[0].toString()).left(n));
}

Variant RightB(Args a) {
    const std::int32_t n = nonNegative(longOf(a[1]));
    if (a[0].isNull()) return Variant::null();
    return text(bytesOf(a[0].toString()).right(n));
}

Variant MidB(Args a) {
    const std::int32_t start = longOf(a[1]);
    const Variant *lengthArg = optional(a, 2);
    const std::int32_t length = lengthArg ? nonNegative(longOf(*lengthArg)) : -1;
    if (start < 1) raise(kInvalidProcedureCall);
    if (a[0].isNull()) return Variant::null();
    const QByteArray bytes = bytesOf(a[0].toString());
    if (start > bytes.size()) return Variant::fromString(QString());
    return text(bytes.mid(start - 1, length));
}

// Text comparison folds each unit's letter case without changing the length,
// so byte positions stay those of the text searched.
QString folded(const QString &s, bool textMode) {
    if (!textMode) return s;
    QString out = s;
    for (QChar &c : out)
        c = c.toLower();
    return out;
}

// InStrB([start,] string1, string2[, compare]): a byte position, from 1.
Variant InStrB(Args a) {
    return findPosition(
        a, [](const QString &s, bool textMode) { return bytesOf(folded(s, textMode)); },
        [](const QByteArray &s1, const QByteArray &s2, qsizetype from, bool) {
            return s1.indexOf(s2, from);
        });
}

const Entry kEntries[] = {
    {"AscB", 1, 1, AscB},     {"ChrB", 1, 1, ChrB}, {"LeftB", 2, 2, LeftB},
    {"RightB", 2, 2, RightB}, {"MidB", 2, 3, MidB}, {"InStrB", 2, 4, InStrB},
};

} // namespace

std::span<const Entry> byteStringFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
