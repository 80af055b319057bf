/*
 * Checks the tables of built-in functions and constants as data: names must be unique without
 * regard to case, the expected ones must be present, and the constants must hold the expected
 * values. The tables are read directly and no script is run. The name lists work in one direction:
 * a missing entry fails the test, while an extra one does not, unless it repeats a name or is one
 * of those left to the engine.
 */
#include <set>

#include <gtest/gtest.h>

#include "BuiltinsCall.h"

using namespace builtins_test;

namespace {

// Serves both tables, since it needs only entries with a name. Names are lowered because VBScript
// ignores case: Len and LEN would be the same function, so the second insert must count as a
// duplicate.
std::set<QString> lowerNames(auto entries) {
    std::set<QString> names;
    // EXPECT_TRUE does not end the function, so all duplicates are reported in one run and the
    // caller still gets the full set of names.
    for (const auto &entry : entries)
        EXPECT_TRUE(names.insert(QString::fromLatin1(entry.name).toLower()).second) << entry.name;
    return names;
}

} // namespace

TEST(BuiltinTables, FunctionsAreUniqueAndComplete) {
    const auto names = lowerNames(vbscript::builtins::functions());
    // No number of arguments could satisfy an entry whose minimum lies above its maximum.
    for (const auto &entry : vbscript::builtins::functions())
        EXPECT_LE(entry.minArgs, entry.maxArgs) << entry.name;
    // Written in lower case to match the set built above. The list is kept by hand so that a
    // function which drops out of the table is reported by its name.
    for (const char *name : {"len",
                             "left",
                             "right",
                             "mid",
                             "instr",
                             "instrrev",
                             "replace",
                             "lcase",
                             "ucase",
                             "trim",
                             "ltrim",
                             "rtrim",
                             "space",
                             "string",
                             "strcomp",
                             "strreverse",
                             "chr",
                             "chrw",
                             "asc",
                             "ascw",
                             "split",
                             "join",
                             "filter",
                             "lenb",
                             "cstr",
                             "cint",
                             "clng",
                             "cdbl",
                             "csng",
                             "cbool",
                             "cbyte",
                             "cdate",
                             "ccur",
                             "hex",
                             "oct",
                             "int",
                             "fix",
                             "abs",
                             "sgn",
                             "sqr",
                             "exp",
                             "log",
                             "sin",
                             "cos",
                             "tan",
                             "atn",
                             "round",
                             "rnd",
                             "randomize",
                             "array",
                             "ubound",
                             "lbound",
                             "isarray",
                             "isempty",
                             "isnull",
                             "isnumeric",
                             "isobject",
                             "isdate",
                             "typename",
                             "vartype",
                             "now",
                             "date",
                             "time",
                             "timer",
                             "year",
                             "month",
                             "day",
                             "hour",
                             "minute",
                             "second",
                             "weekday",
                             "weekdayname",
                             "monthname",
                             "dateadd",
                             "datediff",
                             "datepart",
                             "dateserial",
                             "timeserial",
                             "datevalue",
                             "timevalue",
                             "formatnumber",
                             "formatcurrency",
                             "formatpercent",
                             "formatdatetime",
                             "scriptengine",
                             "scriptenginemajorversion",
                             "scriptengineminorversion",
                             "scriptenginebuildversion",
                             "rgb",
                             "escape",
                             "unescape",
                             "getlocale",
                             "setlocale",
                             "loadpicture",
                             "ascb",
                             "chrb",
                             "leftb",
                             "rightb",
                             "midb",
                             "instrb"})
        EXPECT_TRUE(names.count(QString::fromLatin1(name))) << name;
    // These belong to the engine, which needs its own state for them.
    for (const char *name : {"eval", "execute", "executeglobal", "getref", "erase", "msgbox", "inputbox",
                             "createobject", "getobject", "err"})
        EXPECT_FALSE(names.count(QString::fromLatin1(name))) << name;
    // Len needs an argument, so a call with none must come back as a wrong argument count.
    EXPECT_EQ(call("Len", {}).error, automation::errc::kWrongArgumentCount);
    // Array() without arguments is valid VBScript and gives an empty array, so its minimum is 0.
    // The capitals also check that find ignores case.
    EXPECT_EQ(find(QStringLiteral("ARRAY"))->minArgs, 0);
}

TEST(BuiltinTables, Constants) {
    // Called for its duplicate check alone; the returned set is dropped.
    lowerNames(vbscript::builtins::constants());
    // Looks a constant up by walking the table, ignoring case. The return type is deduced, so both
    // returns must agree and the table's value member has to be a Variant.
    auto value = [](const char *name) {
        for (const auto &constant : vbscript::builtins::constants())
            if (QString::fromLatin1(name).compare(QLatin1String(constant.name), Qt::CaseInsensitive) == 0)
                return constant.value;
        // A missing name is recorded as a failure, and the default Variant lets the loop go on to
        // the remaining rows.
        ADD_FAILURE() << "no constant " << name;
        return Variant();
    };
    // Message-box values are meant to be added: buttons take 0 to 5, icons are multiples of 16 and
    // default buttons multiples of 256, so vbYesNo + vbQuestion + vbDefaultButton2 is 4 + 32 + 256
    // = 292 and can be taken apart again. Colours keep red in the lowest byte, which is why vbRed
    // is 255 and vbBlue 0xFF0000. vbObjectError is 0x80040000 read as a signed 32-bit number.
    // vbArray is a flag added to the element type: an array of Variants has type 8192 + 12 = 8204.
    const std::vector<std::pair<const char *, Variant>> rows = {
        {"vbCrLf", S("\r\n")},
        {"vbNewLine", S("\r\n")},
        {"vbCr", S("\r")},
        {"vbLf", S("\n")},
        {"vbTab", S("\t")},
        {"vbNullString", S("")},
        {"vbNullChar", S(QString(QChar(0)))},
        {"vbTrue", I(-1)},
        {"vbFalse", I(0)},
        {"vbUseDefault", I(-2)},
        {"vbBinaryCompare", I(0)},
        {"vbTextCompare", I(1)},
        {"vbString", I(8)},
        {"vbArray", I(8192)},
        {"vbByte", I(17)},
        {"vbOKCancel", I(1)},
        {"vbYesNo", I(4)},
        {"vbCritical", I(16)},
        {"vbQuestion", I(32)},
        {"vbExclamation", I(48)},
        {"vbInformation", I(64)},
        {"vbDefaultButton2", I(256)},
        {"vbOK", I(1)},
        {"vbNo", I(7)},
        {"vbSunday", I(1)},
        {"vbSaturday", I(7)},
        {"vbFirstFourDays", I(2)},
        {"vbLongDate", I(1)},
        {"vbShortTime", I(4)},
        {"vbBlack", L(0)},
        {"vbRed", L(255)},
        {"vbBlue", L(0xFF0000)},
        {"vbWhite", L(0xFFFFFF)},
        {"vbObjectError", L(-2147221504)},
        // The rest of the documented list; the types are those an
        // independent engine gives (Integer, but Long for the colours, the
        // error base and the message-box flags from vbMsgBoxHelpButton on).
        {"vbFormFeed", S("\f")},
        {"vbVerticalTab", S("\v")},
        {"vbEmpty", I(0)},
        {"vbNull", I(1)},
        {"vbInteger", I(2)},
        {"vbLong", I(3)},
        {"vbSingle", I(4)},
        {"vbDouble", I(5)},
        {"vbCurrency", I(6)},
        {"vbDate", I(7)},
        {"vbObject", I(9)},
        {"vbError", I(10)},
        {"vbBoolean", I(11)},
        {"vbVariant", I(12)},
        {"vbDataObject", I(13)},
        {"vbDecimal", I(14)},
        {"vbOKOnly", I(0)},
        {"vbAbortRetryIgnore", I(2)},
        {"vbYesNoCancel", I(3)},
        {"vbRetryCancel", I(5)},
        {"vbDefaultButton1", I(0)},
        {"vbDefaultButton3", I(512)},
        {"vbDefaultButton4", I(768)},
        {"vbApplicationModal", I(0)},
        {"vbSystemModal", I(4096)},
        {"vbMsgBoxHelpButton", L(16384)},
        {"vbMsgBoxSetForeground", L(65536)},
        {"vbMsgBoxRight", L(524288)},
        {"vbMsgBoxRtlReading", L(1048576)},
        {"vbCancel", I(2)},
        {"vbAbort", I(3)},
        {"vbRetry", I(4)},
        {"vbIgnore", I(5)},
        {"vbYes", I(6)},
        {"vbUseSystemDayOfWeek", I(0)},
        {"vbMonday", I(2)},
        {"vbTuesday", I(3)},
        {"vbWednesday", I(4)},
        {"vbThursday", I(5)},
        {"vbFriday", I(6)},
        {"vbUseSystem", I(0)},
        {"vbFirstJan1", I(1)},
        {"vbFirstFullWeek", I(3)},
        {"vbGeneralDate", I(0)},
        {"vbShortDate", I(2)},
        {"vbLongTime", I(3)},
        {"vbGreen", L(0x00FF00)},
        {"vbYellow", L(0x00FFFF)},
        {"vbMagenta", L(0xFF00FF)},
        {"vbCyan", L(0xFFFF00)},
    };
    // The message is evaluated only when the comparison fails, and then shows the value the table
    // holds.
    for (const auto &[name, expected] : rows)
        EXPECT_TRUE(value(name) == expected) << name << " is " << describe(value(name));
}
