/*
 * Supplies the shared vocabulary of the built-in tests: short makers for typed values, a call that
 * turns script errors into data, and a table runner. A row goes from Case through call, which
 * finds the entry and checks the argument count, to an Outcome that expectCases compares with the
 * row. The describe overloads only word the failure messages.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <gtest/gtest.h>

#include "automation/OleDate.h"
#include "automation/Variant.h"
#include "automation/VbError.h"
#include "vbscript/builtins/Builtins.h"

// Calls built-ins by name, as the engine does, and writes values and
// results compactly so that tests read as tables.
namespace builtins_test {

using automation::Variant;
using automation::VarType;

// Compares without regard to case, as script names do, and gives null for an unknown name.
inline const vbscript::builtins::Entry *find(const QString &name) {
    for (const auto &entry : vbscript::builtins::functions())
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

// The result, or the number of the error raised.
struct Outcome {
    std::optional<Variant> value;
    int error = 0;
};

// An unknown name gives error -1 and a bad argument count is refused before the function runs.
// Only VbError is turned into an Outcome; any other exception passes through to the test.
inline Outcome call(const char *name, std::vector<Variant> args) {
    const auto *entry = find(QString::fromLatin1(name));
    if (!entry) return {std::nullopt, -1};
    if (static_cast<int>(args.size()) < entry->minArgs || static_cast<int>(args.size()) > entry->maxArgs)
        return {std::nullopt, automation::errc::kWrongArgumentCount};
    try {
        return {entry->function(args), 0};
    } catch (const automation::VbError &e) {
        return {std::nullopt, e.number()};
    }
}

// Narrows to 16 bits, so v must lie within -32768 to 32767 to survive intact; use L for larger
// numbers.
inline Variant I(int v) {
    return Variant::fromInt16(static_cast<int16_t>(v));
}
inline Variant L(int32_t v) {
    return Variant::fromInt32(v);
}
inline Variant D(double v) {
    return Variant::fromDouble(v);
}
inline Variant F(float v) {
    return Variant::fromSingle(v);
}
// Takes the scaled integer as stored, not an amount, so C(1) is not one whole unit.
inline Variant C(int64_t scaled) {
    return Variant::fromCurrency(scaled);
}
inline Variant B(bool v) {
    return Variant::fromBool(v);
}
inline Variant Y(int v) {
    return Variant::fromByte(static_cast<uint8_t>(v));
}
inline Variant S(const char *v) {
    return Variant::fromString(QString::fromUtf8(v));
}
inline Variant S(const QString &v) {
    return Variant::fromString(v);
}
inline Variant N() {
    return Variant::null();
}
inline Variant E() {
    return Variant();
}
inline Variant Dt(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return Variant::fromDate(
        automation::combineOleDate(automation::makeOleDate(y, m, d), automation::makeOleTime(h, mi, s)));
}
inline Variant T(int h, int mi, int s) {
    return Variant::fromDate(automation::makeOleTime(h, mi, s));
}

// Arrays and Null are handled before toString is tried, and a value that refuses conversion shows
// as "?", so that wording a failure does not itself raise an error.
inline std::string describe(const Variant &v) {
    QString text;
    try {
        text = v.isArray() ? QStringLiteral("(array)") : v.isNull() ? QStringLiteral("Null") : v.toString();
    } catch (const automation::VbError &) {
        text = QStringLiteral("?");
    }
    return (automation::typeName(v) + QLatin1Char(' ') + text).toStdString();
}

inline std::string describe(const Outcome &o) {
    return o.value ? describe(*o.value) : "error " + std::to_string(o.error);
}

// One row: function, arguments, and either the expected value (same type,
// same value) or the expected error number.
struct Case {
    const char *function;
    std::vector<Variant> args;
    Variant expected;
    // Zero marks a row that expects a value, so rows written with three fields need not mention
    // it.
    int error = 0;
};

// The error must not be 0, or the row would be read as expecting Empty.
inline Case fails(const char *function, std::vector<Variant> args, int error) {
    return {function, std::move(args), Variant(), error};
}

// Runs the rows of a table, each failure reported with its row number.
inline void expectCases(const std::vector<Case> &table) {
    for (size_t row = 0; row < table.size(); ++row) {
        const Case &c = table[row];
        const Outcome got = call(c.function, c.args);
        // An error row compares the number alone. A value row tests that a value exists before
        // reading it, so an unexpected error is reported as a failure, and the remaining rows
        // still run.
        if (c.error != 0)
            EXPECT_EQ(got.error, c.error) << "row " << row << " " << c.function << " gave " << describe(got);
        else
            EXPECT_TRUE(got.value && *got.value == c.expected)
                << "row " << row << " " << c.function << " gave " << describe(got) << ", expected "
                << describe(c.expected);
    }
}

} // namespace builtins_test
