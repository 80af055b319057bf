// Text functions. Null goes through the functions whose result may be Null
// (Len, Left, Mid, InStr, ...); where a number is needed it raises 94.

#include <algorithm>
#include <array>
#include <vector>

#include <QStringList>

#include "automation/VbError.h"
#include "system/Text1252.h"
#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"
#include "vbscript/builtins/TextSearch.h"

namespace vbscript::builtins {
namespace {

using automation::errc::kInvalidProcedureCall;

Qt::CaseSensitivity sensitivity(bool text) {
    return text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

std::int32_t nonNegative(std::int32_t n) {
    if (n < 0) raise(kInvalidProcedureCall);
    return n;
}

Variant text(QString s) {
    return Variant::fromString(std::move(s));
}

Variant Len(Args a) {
    if (a[0].isNull()) return Variant::null();
    return Variant::fromInt32(static_cast<std::int32_t>(a[0].toString().size()));
}

Variant LenB(Args a) {
    if (a[0].isNull()) return Variant::null();
    return Variant::fromInt32(static_cast<std::int32_t>(a[0].toString().size() * 2));
}

Variant Left(Args a) {
    const std::int32_t n = nonNegative(longOf(a[1]));
    if (a[0].isNull()) return Variant::null();
    return text(a[0].toString().left(n));
}

Variant Right(Args a) {
    const std::int32_t n = nonNegative(longOf(a[1]));
    if (a[0].isNull()) return Variant::null();
    return text(a[0].toString().right(n));
}

Variant Mid(Args a) {
    const std::int32_t start = longOf(a[1]);
    const Variant *lengthArg = optional(a, 2);
    const std::int32_t length = lengthArg ? nonNegative(longOf(*lengthArg)) : -1;
    if (start < 1) raise(kInvalidProcedureCall);
    if (a[0].isNull()) return Variant::null();
    const QString s = a[0].toString();
    if (start > s.size()) return text(QString());
    return text(s.mid(start - 1, length));
}

// InStr([start,] string1, string2[, compare]): a character position, from 1.
Variant InStr(Args a) {
    return findPosition(
        a, [](const QString &s, bool) { return s; },
        [](const QString &s1, const QString &s2, qsizetype from, bool textMode) {
            return s1.indexOf(s2, from, sensitivity(textMode));
        });
}

Variant InStrRev(Args a) {
    std::int32_t start = optionalLong(a, 2, -1);
    const bool textMode = textCompare(a, 3);
    if (start == 0 || start < -1) raise(kInvalidProcedureCall);
    if (a[0].isNull() || a[1].isNull()) return Variant::null();
    const QString s1 = a[0].toString();
    const QString s2 = a[1].toString();
    if (start == -1) start = static_cast<std::int32_t>(s1.size());
    if (s1.isEmpty() || start > s1.size()) return Variant::fromInt32(0);
    if (s2.isEmpty()) return Variant::fromInt32(start);
    const qsizetype from = start - s2.size();
    if (from < 0) return Variant::fromInt32(0);
    return Variant::fromInt32(static_cast<std::int32_t>(s1.lastIndexOf(s2, from, sensitivity(textMode)) + 1));
}

// The result begins at `start`: what lies before it is dropped.
Variant Replace(Args a) {
    const QString expression = stringOf(a[0]);
    const QString find = stringOf(a[1]);
    const QString with = stringOf(a[2]);
    const std::int32_t start = optionalLong(a, 3, 1);
    std::int32_t count = optionalLong(a, 4, -1);
    const bool textMode = textCompare(a, 5);
    if (start < 1 || count < -1) raise(kInvalidProcedureCall);
    if (start > expression.size()) return text(QString());
    QString rest = expression.mid(start - 1);
    if (find.isEmpty() || count == 0) return text(rest);
    QString result;
    qsizetype from = 0;
    while (count != 0) {
        const qsizetype at = rest.indexOf(find, from, sensitivity(textMode));
        if (at < 0) break;
        checkTextLength(std::int64_t(result.size()) + (at - from) + with.size());
        result += QStringView(rest).mid(from, at - from);
        result += with;
        from = at + find.size();
        if (count > 0) --count;
    }
    result += QStringView(rest).mid(from);
    return text(result);
}

Variant LCase(Args a) {
    return a[0].isNull() ? Variant::null() : text(a[0].toString().toLower());
}

Variant UCase(Args a) {
    return a[0].isNull() ? Variant::null() : text(a[0].toString().toUpper());
}

// Only blanks are trimmed, not tabs or line breaks.
QString trimmed(const QString &s, bool left, bool right) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (left && begin < end && s[begin] == QLatin1Char(' '))
        ++begin;
    while (right && end > begin && s[end - 1] == QLatin1Char(' '))
        --end;
    return s.mid(begin, end - begin);
}

Variant Trim(Args a) {
    return a[0].isNull() ? Variant::null() : text(trimmed(a[0].toString(), true, true));
}

Variant LTrim(Args a) {
    return a[0].isNull() ? Variant::null() : text(trimmed(a[0].toString(), true, false));
}

Variant RTrim(Args a) {
    return a[0].isNull() ? Variant::null() : text(trimmed(a[0].toString(), false, true));
}

Variant Space(Args a) {
    const std::int32_t n = nonNegative(longOf(a[0]));
    checkTextLength(n);
    return text(QString(n, QLatin1Char(' ')));
}

// The one-character texts of the 256 codes, converted once: Chr in a loop
// then shares a text instead of converting a byte each time.
const QString &charFromCode(std::int32_t code) {
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = sys::fromWindows1252(QByteArray(1, static_cast<char>(i)));
        return all;
    }();
    return texts[static_cast<std::size_t>(code)];
}

// String(number, character): the character as a code (taken modulo 256) or
// as the first letter of a text.
Variant String(Args a) {
    if (a[0].isNull() || a[1].isNull()) return Variant::null();
    const std::int32_t n = nonNegative(a[0].toInt32());
    QString c;
    if (a[1].isString()) {
        c = a[1].toString().left(1);
        if (c.isEmpty()) raise(kInvalidProcedureCall);
    } else {
        c = charFromCode(((a[1].toInt32() % 256) + 256) % 256);
    }
    checkTextLength(n);
    return text(c.repeated(n));
}

Variant StrComp(Args a) {
    const bool textMode = textCompare(a, 2);
    if (a[0].isNull() || a[1].isNull()) return Variant::null();
    const QString s1 = a[0].toString();
    const QString s2 = a[1].toString();
    const int order =
        automation::compare(Variant::fromString(s1), Variant::fromString(s2), textMode).value_or(0);
    return Variant::fromInt16(static_cast<std::int16_t>(order < 0 ? -1 : order > 0 ? 1 : 0));
}

Variant StrReverse(Args a) {
    QString s = stringOf(a[0]);
    std::reverse(s.begin(), s.end());
    return text(s);
}

Variant Chr(Args a) {
    const std::int32_t code = longOf(a[0]);
    if (code < 0 || code > 255) raise(kInvalidProcedureCall);
    return text(charFromCode(code));
}

Variant ChrW(Args a) {
    const std::int32_t code = longOf(a[0]);
    if (code < -32768 || code > 65535) raise(kInvalidProcedureCall);
    return text(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
}

QString firstLetterOf(const Variant &value) {
    const QString s = stringOf(value);
    if (s.isEmpty()) raise(kInvalidProcedureCall);
    return s.left(1);
}

Variant Asc(Args a) {
    const QByteArray bytes = sys::toWindows1252(firstLetterOf(a[0]));
    return Variant::fromInt16(static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(0))));
}

Variant AscW(Args a) {
    return Variant::fromInt16(static_cast<std::int16_t>(firstLetterOf(a[0]).at(0).unicode()));
}

// The texts as an array of Variants from index 0, the kind of array every
// built-in returns ("Variant()" to TypeName).
Variant stringArray(const QStringList &items) {
    std::vector<Variant> values;
    values.reserve(static_cast<std::size_t>(items.size()));
    for (const QString &item : items)
        values.push_back(Variant::fromString(item));
    return Variant::fromArray(automation::SafeArray::fromList(std::move(values)));
}

Variant Split(Args a) {
    const QString expression = stringOf(a[0]);
    const Variant *delimiterArg = optional(a, 1);
    const QString delimiter = delimiterArg ? stringOf(*delimiterArg) : QStringLiteral(" ");
    std::int32_t limit = optionalLong(a, 2, -1);
    const bool textMode = textCompare(a, 3);
    if (limit < -1) raise(kInvalidProcedureCall);
    QStringList parts;
    if (expression.isEmpty() || limit == 0) return stringArray(parts);
    if (delimiter.isEmpty()) return stringArray({expression});
    qsizetype from = 0;
    while (limit == -1 || parts.size() + 1 < limit) {
        const qsizetype at = expression.indexOf(delimiter, from, sensitivity(textMode));
        if (at < 0) break;
        parts.append(expression.mid(from, at - from));
        from = at + delimiter.size();
    }
    parts.append(expression.mid(from));
    return stringArray(parts);
}

const automation::SafeArray &oneDimensional(const Variant &value) {
    if (!notNull(value).isArray()) raise(automation::errc::kTypeMismatch);
    const automation::SafeArray &array = value.deref().arrayValue();
    if (array.dimensions() != 1) raise(kInvalidProcedureCall);
    return array;
}

// Join and Filter refuse a Null among their other arguments before they
// look at the array.
Variant Join(Args a) {
    const Variant *delimiterArg = optional(a, 1);
    const QString delimiter = delimiterArg ? stringOf(*delimiterArg) : QStringLiteral(" ");
    const automation::SafeArray &array = oneDimensional(a[0]);
    QString result;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString item = stringOf(array.atFlat(i));
        checkTextLength(std::int64_t(result.size()) + delimiter.size() + item.size());
        if (i > 0) result += delimiter;
        result += item;
    }
    return text(result);
}

Variant Filter(Args a) {
    const QString value = stringOf(a[1]);
    const bool include = optionalBool(a, 2, true);
    const bool textMode = textCompare(a, 3);
    const automation::SafeArray &array = oneDimensional(a[0]);
    QStringList kept;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString item = stringOf(array.atFlat(i));
        if (item.contains(value, sensitivity(textMode)) == include) kept.append(item);
    }
    return stringArray(kept);
}

const Entry kEntries[] = {
    {"Len", 1, 1, Len},
    {"LenB", 1, 1, LenB},
    {"Left", 2, 2, Left},
    {"Right", 2, 2, Right},
    {"Mid", 2, 3, Mid},
    {"InStr", 2, 4, InStr},
    {"InStrRev", 2, 4, InStrRev},
    {"Replace", 3, 6, Replace},
    {"LCase", 1, 1, LCase},
    {"UCase", 1, 1, UCase},
    {"Trim", 1, 1, Trim},
    {"LTrim", 1, 1, LTrim},
    {"RTrim", 1, 1, RTrim},
    {"Space", 1, 1, Space},
    {"String", 2, 2, String},
    {"StrComp", 2, 3, StrComp},
    {"StrReverse", 1, 1, StrReverse},
    {"Chr", 1, 1, Chr},
    {"ChrW", 1, 1, ChrW},
    {"Asc", 1, 1, Asc},
    {"AscW", 1, 1, AscW},
    {"Split", 1, 4, Split},
    {"Join", 1, 2, Join, TakesObjects},
    {"Filter", 2, 4, Filter, TakesObjects},
};

} // namespace

std::span<const Entry> stringFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
