#include "system/ValueFile.h"

#include "automation/OleDate.h"
#include "automation/Variant.h"
#include "automation/VbError.h"
#include "system/PathResolver.h"

#include "ErrorNumber.h"
#include "TempFolder.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using automation::Variant;
using automation::VarType;

// A value as "Type:text", so that one table holds type and value.
QString describe(const Variant &v) {
    switch (v.type()) {
        case VarType::Empty: return "Empty";
        case VarType::Null: return "Null";
        case VarType::Error: return "Error:" + QString::number(v.errorValue());
        case VarType::Date: {
            const auto p = automation::splitOleDate(v.dateValue());
            return QString::asprintf("Date:%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                                     p.minute, p.second);
        }
        case VarType::Integer: return "Integer:" + v.toString();
        case VarType::Long: return "Long:" + v.toString();
        case VarType::Double: return "Double:" + v.toString();
        case VarType::Boolean: return "Boolean:" + v.toString();
        case VarType::String: return "String:" + v.toString();
        default: return "Other";
    }
}

TEST(ValueFileReader, ReadsEveryValueFormIntoVariants) {
    struct Case {
        QByteArray bytes;
        QStringList values; // every value up to the end of the file
    } const cases[] = {
        {"\"Hall\",12,-3\r\n", {"String:Hall", "Integer:12", "Integer:-3"}},
        {"40000,2147483648,1.5,-.25,2E+20",
         {"Long:40000", "Double:2147483648", "Double:1.5", "Double:-0.25", "Double:2E+20"}},
        {"#TRUE#,#FALSE#,#NULL#,#ERROR 5#\r\n", {"Boolean:True", "Boolean:False", "Null", "Error:5"}},
        {"#2001-02-03 04:05:06#,#2001-02-03#,#13:30:00#\r\n",
         {"Date:2001-02-03 04:05:06", "Date:2001-02-03 00:00:00", "Date:1899-12-30 13:30:00"}},
        {"1,,2\r\n\r\n3", {"Integer:1", "Empty", "Integer:2", "Empty", "Integer:3"}},
        {"\"a, b\",\"line1\r\nline2\"\r\n", {"String:a, b", "String:line1\r\nline2"}},
        {"  bare text  ,007\r\n", {"String:bare text", "Integer:7"}},
        {"\"Caf\xe9 \x80\"  ,  \"x\" junk\r\n9", {"String:Caf\u00e9 \u20ac", "String:x", "Integer:9"}},
        {"\"unterminated", {"String:unterminated"}},
        {"----- SEPARATOR -----\r\n", {"String:----- SEPARATOR -----"}},
        {"#not special#,#ERROR#\n", {"String:#not special#", "String:#ERROR#"}},
        {"\"lf only\"\n\"cr only\"\r5", {"String:lf only", "String:cr only", "Integer:5"}},
        {" +7 , -32768,32768,\t-2147483648,2147483647,-2147483649,12345678901,0012\t\r\n-0",
         {"Integer:7", "Integer:-32768", "Long:32768", "Long:-2147483648", "Long:2147483647",
          "Double:-2147483649", "Double:12345678901", "Integer:12", "Integer:0"}},
        {"1 2,12a,-,+,- 3,3.,--4\r\n",
         {"String:1 2", "String:12a", "String:-", "String:+", "String:- 3", "Double:3", "String:--4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        auto reader = sys::ValueFileReader::fromBytes(c.bytes);
        QStringList read;
        while (!reader.atEnd())
            read.append(describe(reader.readValue()));
        EXPECT_EQ(read, c.values);
        EXPECT_EQ(errorOf([&] { reader.readValue(); }), automation::errc::kInputPastEndOfFile);
    }
}

TEST(ValueFileReader, BareNumbersTakeTheNarrowestTypeThatHoldsThem) {
    struct Case {
        QByteArray bare;
        QString value; // as describe() gives it
    } const cases[] = {
        {"32767", "Integer:32767"},
        {"32768", "Long:32768"},
        {"-32768", "Integer:-32768"},
        {"-32769", "Long:-32769"},
        {"2147483647", "Long:2147483647"},
        {"2147483648", "Double:2147483648"},
        {"-2147483648", "Long:-2147483648"},
        {"-2147483649", "Double:-2147483649"},
        {"+32767", "Integer:32767"},
        {"0000000000032767", "Integer:32767"},
        {"-00000000002147483648", "Long:-2147483648"},
        {"32767.0", "Double:32767"},
        {"3E4", "Double:30000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bare.toStdString());
        // Alone, after a text on its line, and skipped before the value after it.
        auto alone = sys::ValueFileReader::fromBytes(c.bare);
        EXPECT_EQ(describe(alone.readValue()), c.value);
        auto afterText = sys::ValueFileReader::fromBytes("\"x\", " + c.bare + " \r\n");
        afterText.skipValues(1);
        EXPECT_EQ(describe(afterText.readValue()), c.value);
        auto skipped = sys::ValueFileReader::fromBytes(c.bare + ",7");
        skipped.skipValues(1);
        EXPECT_EQ(skipped.readInteger(), 7);
    }
}

TEST(ValueFileReader, TypedReadsConvertAsTheRuntimeDoes) {
    using Read = std::function<QString(sys::ValueFileReader &)>;
    const Read integer = [](auto &r) { return QString::number(r.readInteger()); };
    const Read longValue = [](auto &r) { return QString::number(r.readLong()); };
    const Read byte = [](auto &r) { return QString::number(r.readByte()); };
    const Read single = [](auto &r) { return QString::number(r.readSingle()); };
    const Read dbl = [](auto &r) { return QString::number(r.readDouble()); };
    const Read boolean = [](auto &r) { return QString(r.readBoolean() ? "true" : "false"); };
    const Read text = [](auto &r) { return r.readString(); };
    struct Case {
        QByteArray bytes;
        Read read;
        QString value; // when no error
        int error;
    } const cases[] = {
        {"32767", integer, "32767", 0},
        {"32768", integer, "", automation::errc::kOverflow},
        {"-32769", integer, "", automation::errc::kOverflow},
        {"abc", integer, "", automation::errc::kTypeMismatch},
        {"\"12\"", integer, "12", 0},
        {"2.5", integer, "2", 0},
        {"3.5", integer, "4", 0},
        {",", integer, "0", 0},
        {"#TRUE#", integer, "-1", 0},
        {"#NULL#", integer, "", automation::errc::kInvalidUseOfNull},
        {"", integer, "", automation::errc::kInputPastEndOfFile},
        {"  \r\n", integer, "0", 0},
        {"70000", longValue, "70000", 0},
        {"2147483648", longValue, "", automation::errc::kOverflow},
        {"255", byte, "255", 0},
        {"256", byte, "", automation::errc::kOverflow},
        {"1.5", single, "1.5", 0},
        {"1D3", dbl, "1000", 0},
        {"#FALSE#", boolean, "false", 0},
        {"1", boolean, "true", 0},
        {"007", text, "007", 0},
        {"\"x=|y|\"", text, "x=|y|", 0},
        {"\"a\xfe"
         "b~c\"",
         text, "a\u00feb~c", 0},
        {"#TRUE#", text, "True", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString() + " -> " + c.value.toStdString());
        auto reader = sys::ValueFileReader::fromBytes(c.bytes);
        QString value;
        EXPECT_EQ(errorOf([&] { value = c.read(reader); }), c.error);
        if (!c.error) EXPECT_EQ(value, c.value);
    }
}

TEST(ValueFileReader, LineInputPositionsAndTruncatedFiles) {
    auto reader = sys::ValueFileReader::fromBytes("first line, with comma\r\n\"second\"\nthird");
    EXPECT_EQ(reader.lineInput(), "first line, with comma");
    const qint64 second = reader.position();
    EXPECT_EQ(reader.readString(), "second");
    reader.seek(second);
    EXPECT_EQ(reader.lineInput(), "\"second\"");
    EXPECT_EQ(reader.lineInput(), "third");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(errorOf([&] { reader.lineInput(); }), automation::errc::kInputPastEndOfFile);

    // A record cut short: the values that are there, then "Input past end of file".
    auto truncated = sys::ValueFileReader::fromBytes("\"Door\",1,");
    EXPECT_EQ(truncated.readString(), "Door");
    EXPECT_EQ(truncated.readInteger(), 1);
    EXPECT_TRUE(truncated.atEnd());
    EXPECT_EQ(errorOf([&] { truncated.readInteger(); }), automation::errc::kInputPastEndOfFile);
}

TEST(ValueFileReader, SkipsValuesAsReadingThemWould) {
    // Skipping passes over every form, quoted commas and empty fields included.
    auto reader = sys::ValueFileReader::fromBytes("\"a, b\",,#TRUE#,12\r\n\"next\",7");
    reader.skipValues(4);
    EXPECT_EQ(reader.readString(), "next");
    reader.skipValues(0);
    EXPECT_EQ(reader.readInteger(), 7);

    // Past the end of a truncated file it raises what reading raises, having
    // read what was there.
    auto truncated = sys::ValueFileReader::fromBytes("1,2");
    EXPECT_EQ(errorOf([&] { truncated.skipValues(3); }), automation::errc::kInputPastEndOfFile);
    EXPECT_TRUE(truncated.atEnd());

    // A bare number too large for a Double overflows when skipped as when read.
    auto overflowing = sys::ValueFileReader::fromBytes("1e999,5");
    EXPECT_EQ(errorOf([&] { overflowing.skipValues(1); }), automation::errc::kOverflow);
    EXPECT_EQ(overflowing.readInteger(), 5);
}

TEST(ValueFileReader, SkippingEndsWhereReadingEnds) {
    // Each text is skipped by one reader and read by another, value by value:
    // both raise the same error (0 for none) and then stand at the same place.
    const QByteArray hugeNumber = '2' + QByteArray(308, '0'); // 2E+308, above any Double
    const QByteArray longestFinite = '9' + QByteArray(307, '9');
    const std::vector<QByteArray> texts = {
        "\"open quote, never closed",
        "\"quoted\" trailing words,next",
        "#TRUE#junk,#NULL#\r\n#2001-02-03#,#not special#,#ERROR 5#",
        "  Door ,\t12 \r\n-3.5,,\r\n\r\nTree",
        "1D400,2",
        "1e5,4E-2",
        hugeNumber + ",1",
        longestFinite + ",1",
    };
    for (const QByteArray &text : texts) {
        for (int count = 1;; ++count) {
            SCOPED_TRACE(text.left(40).toStdString() + " values " + std::to_string(count));
            auto skipped = sys::ValueFileReader::fromBytes(text);
            auto read = sys::ValueFileReader::fromBytes(text);
            for (int n = 0; n < count; ++n)
                EXPECT_EQ(errorOf([&] { skipped.skipValues(1); }), errorOf([&] { read.readValue(); }));
            ASSERT_EQ(skipped.atEnd(), read.atEnd());
            if (read.atEnd()) break;
            EXPECT_EQ(skipped.lineInput(), read.lineInput());
        }
    }
}

TEST(ValueFileReader, OpensFilesByGamePathAndClosesUnderTheReader) {
    TempFolder root;
    root.write("FramesData/Hall.fm2", "\"Door\",1\r\n");
    EXPECT_EQ(errorOf([&] { sys::ValueFileReader(root.path() + "/FramesData\\Cellar.fm2"); }),
              automation::errc::kFileNotFound);

    sys::ValueFileReader reader(root.path() + "/framesdata\\HALL.FM2");
    EXPECT_EQ(reader.readString(), "Door");
    sys::ValueFileWriter writer(root.path() + "/Temp.sav");
    writer.writeLine({Variant::fromInt16(1)});

    sys::closeAllValueFiles();
    EXPECT_EQ(errorOf([&] { reader.readInteger(); }), automation::errc::kBadFileNameOrNumber);
    EXPECT_EQ(errorOf([&] { writer.writeLine({Variant::fromInt16(2)}); }),
              automation::errc::kBadFileNameOrNumber);
    EXPECT_EQ(root.read("Temp.sav"), QByteArray("1\r\n"));
}

TEST(ValueFileWriter, WritesEachFormAsTheReaderReadsIt) {
    struct Case {
        Variant value;
        QByteArray written;
    } const cases[] = {
        {Variant::fromInt16(-12), "-12"},
        {Variant::fromInt32(70000), "70000"},
        {Variant::fromDouble(1.5), "1.5"},
        {Variant::fromString("Hall \u20ac"), "\"Hall \x80\""},
        {Variant::fromBool(true), "#TRUE#"},
        {Variant::fromBool(false), "#FALSE#"},
        {Variant::null(), "#NULL#"},
        {Variant::fromError(5), "#ERROR 5#"},
        {Variant(), ""},
        {Variant::fromDate(automation::combineOleDate(automation::makeOleDate(2001, 2, 3),
                                                      automation::makeOleTime(4, 5, 6))),
         "#2001-02-03 04:05:06#"},
        {Variant::fromDate(automation::makeOleDate(2001, 2, 3)), "#2001-02-03#"},
        {Variant::fromDate(automation::makeOleTime(13, 30, 0)), "#13:30:00#"},
    };
    TempFolder root;
    const QString path = root.path() + "/Game.sav";
    {
        sys::ValueFileWriter writer(path);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.written.toStdString());
            EXPECT_EQ(sys::ValueFileWriter::formatValue(c.value), c.written);
            writer.writeLine({c.value});
        }
        writer.writeLine({Variant::fromString("a"), Variant(), Variant::fromInt16(1)});
        writer.printLine("plain \"line\"");
        writer.close();
    }
    auto reader = sys::ValueFileReader(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(describe(reader.readValue()), describe(c.value));
    }
    EXPECT_TRUE(root.read("Game.sav").endsWith("\"a\",,1\r\nplain \"line\"\r\n"));
}

TEST(ValueFileWriter, KeepsTheOldFileWhenWritingFailsPartWay) {
    TempFolder root;
    root.write("Slot.sav", "\"old\"\r\n");
    try {
        sys::ValueFileWriter writer(root.path() + "/SLOT.SAV");
        writer.writeLine({Variant::fromString("new")});
        throw std::runtime_error("failed while saving");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(root.read("Slot.sav"), QByteArray("\"old\"\r\n"));

    sys::ValueFileWriter append(root.path() + "/slot.sav", sys::ValueFileWriter::Mode::Append);
    append.writeLine({Variant::fromInt16(2)});
    append.close();
    EXPECT_EQ(root.read("Slot.sav"), QByteArray("\"old\"\r\n2\r\n"));

    EXPECT_EQ(errorOf([&] { sys::ValueFileWriter(root.path() + "/Missing\\x.sav"); }),
              automation::errc::kPathNotFound);
}

TEST(ValueFileWriter, ReadsAndWritesOnlyInsideTheAllowedFolders) {
    TempFolder game, outside;
    outside.write("Secret.dat", "\"s\"\r\n");
    sys::setAllowedFolders({game.path()});
    EXPECT_EQ(errorOf([&] { sys::ValueFileReader(outside.at("Secret.dat")); }),
              automation::errc::kFileNotFound);
    EXPECT_EQ(errorOf([&] { sys::ValueFileWriter(outside.at("Written.dat")); }),
              automation::errc::kFileNotFound);
    EXPECT_EQ(errorOf([&] {
                  sys::ValueFileWriter(game.path() + "/Written.dat").writeLine({Variant::fromInt16(1)});
              }),
              0);
    sys::setAllowedFolders({});
    EXPECT_FALSE(QFile::exists(outside.at("Written.dat")));
}

} // namespace
