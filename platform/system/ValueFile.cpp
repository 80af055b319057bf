#include "system/ValueFile.h"

#include "system/FileSizeLimits.h"
#include "system/PathResolver.h"
#include "system/Text1252.h"

#include "automation/OleDate.h"
#include "automation/Variant.h"
#include "automation/VbError.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <optional>
#include <set>

namespace sys {

using automation::Variant;
using automation::VbError;
namespace errc = automation::errc;

struct ValueFileReader::State {
    QByteArray data;
    qint64 pos = 0;
    bool closed = false;
};

namespace {

// Every open reader state and writer, so that closeAllValueFiles reaches them.
std::mutex openFilesMutex;
std::set<ValueFileReader::State *> &openReaders() {
    static std::set<ValueFileReader::State *> readers;
    return readers;
}
std::set<ValueFileWriter *> &openWriters() {
    static std::set<ValueFileWriter *> writers;
    return writers;
}

// One value as it stands in the file, before it is given a type.
struct Field {
    enum class Kind { Empty, Quoted, Bare, Special };
    Kind kind = Kind::Empty;
    QString text;
    Variant special; // Special: the value of a #...# form
};

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Parses the inside of a #...# form; false when it is none of them.
bool parseSpecial(const QString &inner, Variant *out) {
    const QString word = inner.trimmed().toUpper();
    if (word == QLatin1String("TRUE") || word == QLatin1String("FALSE")) {
        *out = Variant::fromBool(word == QLatin1String("TRUE"));
        return true;
    }
    if (word == QLatin1String("NULL")) {
        *out = Variant::null();
        return true;
    }
    static const QRegularExpression error(QStringLiteral("^ERROR\\s+(-?[0-9]{1,10})$"));
    if (const auto m = error.match(word); m.hasMatch()) {
        bool ok = false;
        const qlonglong n = m.captured(1).toLongLong(&ok);
        if (!ok || n < INT32_MIN || n > INT32_MAX) return false;
        *out = Variant::fromError(int32_t(n));
        return true;
    }
    static const QRegularExpression date(QStringLiteral("^(?:([0-9]{4})-([0-9]{1,2})-([0-9]{1,2}))?\\s*"
                                                        "(?:([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2}))?$"));
    const auto m = date.match(word);
    if (!m.hasMatch() || word.isEmpty()) return false;
    double day = 0;
    double time = 0;
    if (m.hasCaptured(1)) {
        const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
        if (y < 100 || mo < 1 || mo > 12 || d < 1 || d > QDate(y, mo, 1).daysInMonth()) return false;
        day = automation::makeOleDate(y, mo, d);
    }
    if (m.hasCaptured(4)) {
        const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), s = m.captured(6).toInt();
        if (h > 23 || mi > 59 || s > 59) return false;
        time = automation::makeOleTime(h, mi, s);
    }
    *out = Variant::fromDate(automation::combineOleDate(day, time));
    return true;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a bare text is wholly a decimal number: a sign, digits with an
// optional ".", an optional exponent (E or D). `whole` tells whether it has
// neither "." nor exponent.
bool isDecimalNumber(QByteArrayView t, bool *whole) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(t[i]))
        ++i, ++digits;
    *whole = true;
    if (i < n && t[i] == '.') {
        *whole = false;
        ++i;
        while (i < n && isAsciiDigit(t[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && QByteArrayView("eEdD").contains(t[i])) {
        *whole = false;
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        qsizetype exponent = 0;
        while (i < n && isAsciiDigit(t[i]))
            ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == n;
}

// The most digits after leading zeros that a whole number fitting 32 bits has.
constexpr qsizetype kMostLongDigits = 10;

// A whole decimal number (sign and digits) that fits 32 bits; no value for a
// larger one.
std::optional<int32_t> wholeLong(QByteArrayView t) {
    const bool negative = t.front() == '-';
    qsizetype i = t.front() == '+' || negative ? 1 : 0;
    while (i < t.size() - 1 && t[i] == '0')
        ++i;
    if (t.size() - i > kMostLongDigits) return std::nullopt;
    qint64 number = 0;
    for (; i < t.size(); ++i)
        number = number * 10 + (t[i] - '0');
    if (negative) number = -number;
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return int32_t(number);
}

// The one place that types a bare number, for reading and skipping alike:
// Integer when it is whole and fits 16 bits, else Long when it is whole and
// fits 32 bits, else Double; a number too large for a Double overflows. No
// value for text that is not wholly a number.
std::optional<Variant> bareNumber(QByteArrayView text) {
    bool whole = false;
    if (!isDecimalNumber(text, &whole)) return std::nullopt;
    if (const std::optional<int32_t> n = whole ? wholeLong(text) : std::nullopt) {
        if (*n >= INT16_MIN && *n <= INT16_MAX) return Variant::fromInt16(int16_t(*n));
        return Variant::fromInt32(*n);
    }
    // The text conversion gives an infinity for a number too large.
    QString normal = QString::fromLatin1(text);
    normal.replace(u'd', u'e').replace(u'D', u'e');
    const double value = normal.toDouble();
    if (!std::isfinite(value)) throw VbError(errc::kOverflow);
    return Variant::fromDouble(value);
}

} // namespace

// ---- reader ---------------------------------------------------------------

namespace {

void checkOpen(const ValueFileReader::State &s) {
    if (s.closed) throw VbError(errc::kBadFileNameOrNumber);
}

// The scans below read the bytes through a constant reference: the
// writable one checks for sharing at every byte.
void skipBlanks(ValueFileReader::State &s) {
    const QByteArray &d = s.data;
    while (s.pos < d.size() && (d[s.pos] == ' ' || d[s.pos] == '\t'))
        ++s.pos;
}

void consumeLineEnd(ValueFileReader::State &s) {
    const QByteArray &d = s.data;
    if (s.pos < d.size() && d[s.pos] == '\r') ++s.pos;
    if (s.pos < d.size() && d[s.pos] == '\n') ++s.pos;
}

// After a quoted or #...# value: whatever follows up to the next comma or
// line break is dropped, and that delimiter is consumed.
void skipToDelimiter(ValueFileReader::State &s) {
    const QByteArray &d = s.data;
    while (s.pos < d.size() && d[s.pos] != ',' && !isLineEnd(d[s.pos]))
        ++s.pos;
    if (s.pos < d.size() && d[s.pos] == ',')
        ++s.pos;
    else
        consumeLineEnd(s);
}

// The first character of the next value, the blanks before it passed.
char firstOfField(ValueFileReader::State &s) {
    checkOpen(s);
    skipBlanks(s);
    if (s.pos >= s.data.size()) throw VbError(errc::kInputPastEndOfFile);
    return s.data[s.pos];
}

// Where a bare value starting at the read position lies: its text from the
// read position to `last` (the blanks before its delimiter dropped), its
// delimiter (or the end of the file) at `end`.
struct BareExtent {
    qint64 last = 0;
    qint64 end = 0;
};

BareExtent bareExtent(const ValueFileReader::State &s) {
    const QByteArray &d = s.data;
    BareExtent bare;
    bare.end = s.pos;
    while (bare.end < d.size() && d[bare.end] != ',' && !isLineEnd(d[bare.end]))
        ++bare.end;
    bare.last = bare.end;
    while (bare.last > s.pos && (d[bare.last - 1] == ' ' || d[bare.last - 1] == '\t'))
        --bare.last;
    return bare;
}

QByteArrayView bareText(const ValueFileReader::State &s, const BareExtent &bare) {
    return QByteArrayView(s.data.constData() + s.pos, bare.last - s.pos);
}

Field readField(ValueFileReader::State &s) {
    const char c = firstOfField(s);
    const QByteArray &d = s.data;
    Field field;
    if (isLineEnd(c)) {
        consumeLineEnd(s);
        return field;
    }
    if (c == ',') {
        ++s.pos;
        return field;
    }
    if (c == '"') {
        const qint64 close = d.indexOf('"', s.pos + 1);
        const qint64 end = close < 0 ? d.size() : close;
        field.kind = Field::Kind::Quoted;
        field.text = fromWindows1252(d.mid(s.pos + 1, end - s.pos - 1));
        s.pos = close < 0 ? d.size() : close + 1;
        skipToDelimiter(s);
        return field;
    }
    if (c == '#') {
        qint64 close = s.pos + 1;
        while (close < d.size() && d[close] != '#' && !isLineEnd(d[close]))
            ++close;
        if (close < d.size() && d[close] == '#' &&
            parseSpecial(fromWindows1252(d.mid(s.pos + 1, close - s.pos - 1)), &field.special)) {
            field.kind = Field::Kind::Special;
            s.pos = close + 1;
            skipToDelimiter(s);
            return field;
        }
    }
    const BareExtent bare = bareExtent(s);
    field.kind = Field::Kind::Bare;
    field.text = fromWindows1252(bareText(s, bare).toByteArray());
    s.pos = bare.end;
    skipToDelimiter(s);
    return field;
}

// The value of a field that is no bare number (nextValue types those
// first): every bare text as text. Typed reads convert it further.
Variant valueOf(const Field &field) {
    switch (field.kind) {
        case Field::Kind::Empty: return Variant();
        case Field::Kind::Special: return field.special;
        case Field::Kind::Quoted:
        case Field::Kind::Bare: break;
    }
    return Variant::fromString(field.text);
}

// The next value as readValue gives it. A bare number is typed straight from
// the bytes, without the text conversions of readField: most values of the
// game's record files are such numbers.
Variant nextValue(ValueFileReader::State &s) {
    const char c = firstOfField(s);
    if (!isAsciiDigit(c) && c != '-' && c != '+' && c != '.') return valueOf(readField(s));
    const qint64 start = s.pos;
    const BareExtent bare = bareExtent(s);
    const QByteArrayView text = bareText(s, bare);
    // A number too large for a Double raises with the reader past it, as any
    // value that fails to convert leaves it.
    s.pos = bare.end;
    skipToDelimiter(s);
    if (std::optional<Variant> number = bareNumber(text)) return *number;
    s.pos = start;
    return valueOf(readField(s));
}

// A bare text this long or shorter without an exponent is no number too large
// for a Double: it has at most this many digits.
constexpr qint64 kLongestBareWithoutOverflow = 308;

// Moves past one value as readValue would, without converting what cannot
// fail: the game's record files are read mostly by skipping values, and a
// conversion costs many times the scan. Only a bare number too large for a
// Double raises when read (a #...# form that is none of the forms reads as
// text), so only a bare text that may be one is typed.
void skipField(ValueFileReader::State &s) {
    const char c = firstOfField(s);
    const QByteArray &d = s.data;
    if (isLineEnd(c)) {
        consumeLineEnd(s);
        return;
    }
    if (c == ',') {
        ++s.pos;
        return;
    }
    if (c == '"') {
        const qint64 close = d.indexOf('"', s.pos + 1);
        s.pos = close < 0 ? d.size() : close + 1;
        skipToDelimiter(s);
        return;
    }
    const BareExtent bare = bareExtent(s);
    const QByteArrayView text = bareText(s, bare);
    s.pos = bare.end;
    skipToDelimiter(s);
    // Only a number with an exponent or with more digits than the longest
    // finite Double can fail to convert; only such a value is typed.
    const bool exponent = std::any_of(text.begin(), text.end(),
                                      [](char e) { return e == 'e' || e == 'E' || e == 'd' || e == 'D'; });
    if (exponent || text.size() > kLongestBareWithoutOverflow) bareNumber(text);
}

} // namespace

ValueFileReader::ValueFileReader() : d_(std::make_unique<State>()) {
    std::lock_guard lock(openFilesMutex);
    openReaders().insert(d_.get());
}

ValueFileReader::ValueFileReader(const QString &gamePath) : ValueFileReader() {
    const QString real = resolveExisting(gamePath);
    if (!isRealFile(real)) throw VbError(errc::kFileNotFound);
    refuseFileLargerThan(real, kLargestValueFileBytes, errc::kOutOfMemory);
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly)) throw VbError(errc::kPathFileAccessError);
    d_->data = file.readAll();
}

ValueFileReader ValueFileReader::fromBytes(const QByteArray &bytes) {
    ValueFileReader reader;
    reader.d_->data = bytes;
    return reader;
}

ValueFileReader::ValueFileReader(ValueFileReader &&other) noexcept = default;

ValueFileReader &ValueFileReader::operator=(ValueFileReader &&other) noexcept {
    if (this != &other) {
        close();
        d_ = std::move(other.d_);
    }
    return *this;
}

ValueFileReader::~ValueFileReader() {
    close();
}

void ValueFileReader::close() {
    if (!d_) return;
    d_->closed = true;
    std::lock_guard lock(openFilesMutex);
    openReaders().erase(d_.get());
}

bool ValueFileReader::atEnd() const {
    return !d_ || d_->pos >= d_->data.size();
}

Variant ValueFileReader::readValue() {
    return nextValue(*d_);
}

void ValueFileReader::skipValues(int count) {
    for (int n = 0; n < count; ++n)
        skipField(*d_);
}

QString ValueFileReader::readString() {
    const Field field = readField(*d_);
    if (field.kind == Field::Kind::Quoted || field.kind == Field::Kind::Bare) return field.text;
    return valueOf(field).toString();
}

int16_t ValueFileReader::readInteger() {
    return nextValue(*d_).toInt16();
}
int32_t ValueFileReader::readLong() {
    return nextValue(*d_).toInt32();
}
float ValueFileReader::readSingle() {
    return nextValue(*d_).toSingle();
}
double ValueFileReader::readDouble() {
    return nextValue(*d_).toDouble();
}
bool ValueFileReader::readBoolean() {
    return nextValue(*d_).toBool();
}
uint8_t ValueFileReader::readByte() {
    return nextValue(*d_).toByte();
}

QString ValueFileReader::lineInput() {
    State &s = *d_;
    checkOpen(s);
    if (s.pos >= s.data.size()) throw VbError(errc::kInputPastEndOfFile);
    qint64 end = s.pos;
    while (end < s.data.size() && !isLineEnd(s.data[end]))
        ++end;
    const QString line = fromWindows1252(s.data.mid(s.pos, end - s.pos));
    s.pos = end;
    consumeLineEnd(s);
    return line;
}

qint64 ValueFileReader::position() const {
    return d_ ? d_->pos : 0;
}

void ValueFileReader::seek(qint64 offset) {
    checkOpen(*d_);
    d_->pos = std::clamp<qint64>(offset, 0, d_->data.size());
}

// ---- writer ---------------------------------------------------------------

ValueFileWriter::ValueFileWriter(const QString &gamePath, Mode mode)
    : realPath_(resolveForWrite(gamePath)), exceptionsAtOpen_(std::uncaught_exceptions()) {
    const QFileInfo info(realPath_);
    // A path that leads out of the folders a game may write to.
    if (realPath_.isEmpty() && !gamePath.isEmpty()) throw VbError(errc::kFileNotFound);
    if (realPath_.isEmpty() || realPath_.endsWith(u'/') || !info.dir().exists())
        throw VbError(errc::kPathNotFound);
    if (mode == Mode::Output) {
        auto file = std::make_unique<QSaveFile>(realPath_);
        file->setDirectWriteFallback(true);
        file_ = std::move(file);
        if (!file_->open(QIODevice::WriteOnly)) throw VbError(errc::kPathFileAccessError);
    } else {
        file_ = std::make_unique<QFile>(realPath_);
        if (!file_->open(QIODevice::WriteOnly | QIODevice::Append)) throw VbError(errc::kPathFileAccessError);
    }
    open_ = true;
    std::lock_guard lock(openFilesMutex);
    openWriters().insert(this);
}

ValueFileWriter::~ValueFileWriter() {
    // A writer left by an exception keeps the old file rather than half a new one.
    finish(std::uncaught_exceptions() <= exceptionsAtOpen_);
}

void ValueFileWriter::write(const QByteArray &bytes) {
    if (!open_) throw VbError(errc::kBadFileNameOrNumber);
    if (file_->write(bytes) != bytes.size()) throw VbError(errc::kPathFileAccessError);
}

void ValueFileWriter::writeLine(std::initializer_list<Variant> values) {
    QByteArray line;
    bool first = true;
    for (const Variant &value : values) {
        if (!first) line += ',';
        line += formatValue(value);
        first = false;
    }
    write(line + "\r\n");
}

void ValueFileWriter::printLine(const QString &text) {
    write(toWindows1252(text) + "\r\n");
}

void ValueFileWriter::close() {
    if (!open_) return;
    auto *save = dynamic_cast<QSaveFile *>(file_.get());
    const bool flushed = save ? true : file_->flush();
    finish(true);
    if (!flushed || (save && save->error() != QFileDevice::NoError))
        throw VbError(errc::kPathFileAccessError);
}

void ValueFileWriter::finish(bool keep) {
    if (!open_) return;
    open_ = false;
    if (auto *save = dynamic_cast<QSaveFile *>(file_.get())) {
        if (keep)
            save->commit();
        else
            save->cancelWriting(), save->commit();
    } else {
        file_->close();
    }
    invalidatePathCache(realPath_);
    std::lock_guard lock(openFilesMutex);
    openWriters().erase(this);
}

QByteArray ValueFileWriter::formatValue(const Variant &input) {
    const Variant &value = input.deref();
    using automation::VarType;
    switch (value.type()) {
        case VarType::Empty: return {};
        case VarType::Null: return "#NULL#";
        case VarType::Boolean: return value.boolValue() ? "#TRUE#" : "#FALSE#";
        case VarType::Error: return "#ERROR " + QByteArray::number(value.errorValue()) + '#';
        case VarType::String: return '"' + toWindows1252(value.stringValue()) + '"';
        case VarType::Date: {
            const double date = value.dateValue();
            const auto p = automation::splitOleDate(date);
            const bool hasDay = std::trunc(date) != 0 || date == 0;
            const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
            QString text;
            if (hasDay || !hasTime) text = QString::asprintf("%04d-%02d-%02d", p.year, p.month, p.day);
            if (hasTime) {
                if (!text.isEmpty()) text += u' ';
                text += QString::asprintf("%02d:%02d:%02d", p.hour, p.minute, p.second);
            }
            return '#' + text.toLatin1() + '#';
        }
        case VarType::Object: return formatValue(value.value());
        case VarType::Integer:
        case VarType::Long:
        case VarType::Byte:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency: return value.toString().toLatin1();
        default: throw VbError(errc::kTypeMismatch);
    }
}

void closeAllValueFiles() {
    std::set<ValueFileWriter *> writers;
    {
        std::lock_guard lock(openFilesMutex);
        for (ValueFileReader::State *reader : openReaders())
            reader->closed = true;
        writers = openWriters();
    }
    for (ValueFileWriter *writer : writers)
        writer->finish(true);
}

} // namespace sys
