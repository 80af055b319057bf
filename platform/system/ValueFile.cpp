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

#include <cmath>
#include <exception>
#include <mutex>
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

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether a bare text is wholly a decimal number: a sign, digits with an
// optional ".", an optional exponent (E or D). `whole` tells whether it has
// neither "." nor exponent.
bool isDecimalNumber(const QString &t, bool *whole) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(t[i]))
        ++i, ++digits;
    *whole = true;
    if (i < n && t[i] == u'.') {
        *whole = false;
        ++i;
        while (i < n && isAsciiDigit(t[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && QStringView(u"eEdD").contains(t[i])) {
        *whole = false;
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        qsizetype exponent = 0;
        while (i < n && isAsciiDigit(t[i]))
            ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == n;
}

// A bare decimal number as the runtime types it: Integer when it fits 16
// bits, else Long when it fits 32 bits, else Double. No value for text that
// is not wholly a number.
std::optional<Variant> bareNumber(const QString &text) {
    bool whole = false;
    if (!isDecimalNumber(text, &whole)) return std::nullopt;
    if (whole && text.size() <= 11) {
        const qlonglong n = text.toLongLong();
        if (n >= INT16_MIN && n <= INT16_MAX) return Variant::fromInt16(int16_t(n));
        if (n >= INT32_MIN && n <= INT32_MAX) return Variant::fromInt32(int32_t(n));
    }
    QString normal = text;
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
    qint64 end = s.pos;
    while (end < d.size() && d[end] != ',' && !isLineEnd(d[end]))
        ++end;
    qint64 last = end;
    while (last > s.pos && (d[last - 1] == ' ' || d[last - 1] == '\t'))
        --last;
    field.kind = Field::Kind::Bare;
    field.text = fromWindows1252(d.mid(s.pos, last - s.pos));
    s.pos = end;
    skipToDelimiter(s);
    return field;
}

// The value of a field: bare numbers as numbers, every other text as text.
// Typed reads convert it further.
Variant valueOf(const Field &field) {
    switch (field.kind) {
        case Field::Kind::Empty: return Variant();
        case Field::Kind::Special: return field.special;
        case Field::Kind::Quoted: return Variant::fromString(field.text);
        case Field::Kind::Bare: break;
    }
    if (auto number = bareNumber(field.text)) return *number;
    return Variant::fromString(field.text);
}

// The most digits a bare whole number read straight from the bytes may have:
// every number of ten digits fits a 64-bit sum.
constexpr qint64 kMostDirectDigits = 10;

// A bare whole number that fits 32 bits, read straight from the bytes
// without the text conversions readField and valueOf make: most values of
// the game's record files are such numbers. It gives what valueOf gives for
// them (Integer when it fits 16 bits, else Long); any other value is left
// unread for readField.
std::optional<Variant> readWholeNumber(ValueFileReader::State &s) {
    checkOpen(s);
    const QByteArray &d = s.data;
    qint64 p = s.pos;
    while (p < d.size() && (d[p] == ' ' || d[p] == '\t'))
        ++p;
    const bool negative = p < d.size() && d[p] == '-';
    if (p < d.size() && (d[p] == '+' || d[p] == '-')) ++p;
    const qint64 firstDigit = p;
    qint64 number = 0;
    while (p < d.size() && d[p] >= '0' && d[p] <= '9' && p - firstDigit < kMostDirectDigits) {
        number = number * 10 + (d[p] - '0');
        ++p;
    }
    if (p == firstDigit) return std::nullopt;
    while (p < d.size() && (d[p] == ' ' || d[p] == '\t'))
        ++p;
    if (p < d.size() && d[p] != ',' && !isLineEnd(d[p])) return std::nullopt;
    if (negative) number = -number;
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    s.pos = p;
    skipToDelimiter(s);
    if (number >= INT16_MIN && number <= INT16_MAX) return Variant::fromInt16(int16_t(number));
    return Variant::fromInt32(int32_t(number));
}

// The next value as readValue gives it.
Variant nextValue(ValueFileReader::State &s) {
    if (std::optional<Variant> number = readWholeNumber(s)) return *number;
    return valueOf(readField(s));
}

// A bare text this long or shorter without an exponent is no number too large
// for a Double: it has at most this many digits.
constexpr qint64 kLongestBareWithoutOverflow = 308;

// Moves past one value as readValue would, without converting what cannot
// fail: the game's record files are read mostly by skipping values, and a
// conversion costs many times the scan. A value whose reading could raise an
// error (a #...# form, a bare text that may be a number too large) is read
// in full.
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
    qint64 end = s.pos;
    bool exponent = false;
    while (end < d.size() && d[end] != ',' && !isLineEnd(d[end])) {
        const char e = d[end];
        exponent = exponent || e == 'e' || e == 'E' || e == 'd' || e == 'D';
        ++end;
    }
    if (c == '#' || exponent || end - s.pos > kLongestBareWithoutOverflow) {
        valueOf(readField(s));
        return;
    }
    s.pos = end;
    skipToDelimiter(s);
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
