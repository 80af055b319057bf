/*
 * Checks built-in calls row by row, each row pairing a function name and its arguments with a
 * result or an error code; the rows cover byte-wise string functions, percent escaping and the
 * locale. The last test makes its calls one at a time, because it also changes the picture loader
 * that LoadPicture depends on, and clears it again at the end.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"
#include "vbscript/builtins/ErrorCodes.h"

using namespace builtins_test;

// Texts are UTF-16 code units, two bytes each with the low byte first.
TEST(ByteStringFunctions, BytePositions) {
    using namespace automation::errc;
    // Positions count from 1 and a character fills two bytes. The first "c" of "abcabc" lies at
    // bytes 5 and 6, so InStrB gives 5; a start at 6 is already past it and finds the next one at
    // 11. MidB from 3 for 4 bytes takes bytes 3 to 6, "bc". A start or length beyond the text is
    // cut short, while a start of 0 or a negative length is an error.
    expectCases({
        {"LenB", {S("abc")}, L(6)},
        {"AscB", {S("A")}, I(65)},
        {"AscB", {S(QString(QChar(0x20AC)))}, I(0xAC)},
        fails("AscB", {S("")}, kInvalidProcedureCall),
        fails("AscB", {N()}, kInvalidUseOfNull),
        {"ChrB", {I(65)}, S("A")},
        fails("ChrB", {I(256)}, kInvalidProcedureCall),
        {"LeftB", {S("abc"), I(4)}, S("ab")},
        {"LeftB", {N(), I(2)}, N()},
        {"RightB", {S("abc"), I(2)}, S("c")},
        {"RightB", {S("abc"), I(10)}, S("abc")},
        {"MidB", {S("abcd"), I(3), I(4)}, S("bc")},
        {"MidB", {S("abcd"), I(5)}, S("cd")},
        {"MidB", {S("ab"), I(9)}, S("")},
        fails("MidB", {S("ab"), I(0)}, kInvalidProcedureCall),
        fails("LeftB", {S("ab"), I(-1)}, kInvalidProcedureCall),
        {"InStrB", {S("abcabc"), S("c")}, L(5)},
        {"InStrB", {I(6), S("abcabc"), S("c")}, L(11)},
        {"InStrB", {S("abc"), S("x")}, L(0)},
        {"InStrB", {I(1), S("ABC"), S("b"), I(1)}, L(3)},
        {"InStrB", {N(), S("a")}, N()},
        fails("InStrB", {I(0), S("a"), S("a")}, kInvalidProcedureCall),
    });
}

TEST(EscapeFunctions, PercentForms) {
    // Codes up to 0xFF take two hex digits and higher ones the %u form with four. Unescape reads
    // hex digits in either case and keeps a malformed sequence as it stands: "%u12" has only two
    // of its four digits, so it comes back unchanged instead of failing.
    expectCases({
        {"Escape", {S("AZaz09@*_+-./")}, S("AZaz09@*_+-./")},
        {"Escape", {S("a b&c")}, S("a%20b%26c")},
        {"Escape", {S(QString(QChar(0xE9)))}, S("%E9")},
        {"Escape", {S(QString(QChar(0x20AC)))}, S("%u20AC")},
        {"Escape", {S("")}, S("")},
        {"Unescape", {S("a%20b%26c")}, S("a b&c")},
        {"Unescape", {S("%u20ac%E9")}, S(QString(QChar(0x20AC)) + QChar(0xE9))},
        {"Unescape", {S("100%")}, S("100%")},
        {"Unescape", {S("%zz%u12")}, S("%zz%u12")},
        fails("Escape", {N()}, automation::errc::kInvalidUseOfNull),
    });
}

// English (United States), 1033, is the one locale.
TEST(LocaleFunctions, OnlyEnglishUnitedStates) {
    // With a single locale, SetLocale answers 1033 whether that is taken as the old or the new
    // setting, so these rows cannot tell the two apart.
    expectCases({
        {"GetLocale", {}, L(1033)},
        {"SetLocale", {L(1033)}, L(1033)},
        {"SetLocale", {I(0)}, L(1033)},
        {"SetLocale", {S("en-US")}, L(1033)},
        fails("SetLocale", {L(1031)}, automation::errc::kInvalidProcedureCall),
        fails("SetLocale", {S("de-de")}, automation::errc::kInvalidProcedureCall),
    });
}

namespace {

class Picture : public automation::Object {
public:
    explicit Picture(QString file) : file(std::move(file)) {}
    QString typeName() const override { return QStringLiteral("Picture"); }
    QString file;
};

} // namespace

TEST(PictureFunctions, LoadPictureGoesThroughTheHostsLoader) {
    // Clears the loader first, so that the file-not-found result does not depend on what ran
    // before.
    vbscript::builtins::setPictureLoader({});
    EXPECT_EQ(call("LoadPicture", {S("a.bmp")}).error, automation::errc::kFileNotFound);

    vbscript::builtins::setPictureLoader([](const QString &file) -> automation::ObjectRef {
        // A loader reports failure by throwing; the error number must reach the caller of
        // LoadPicture unchanged.
        if (file == QLatin1String("bad.bmp")) throw automation::VbError(automation::errc::kInvalidPicture);
        return automation::makeRef<Picture>(file);
    });
    const Outcome loaded = call("LoadPicture", {S("a.bmp")});
    // Has to stop the test on failure, since the next line dereferences the value.
    ASSERT_TRUE(loaded.value && loaded.value->isObject());
    EXPECT_EQ(automation::typeName(*loaded.value), QStringLiteral("Picture"));
    EXPECT_EQ(call("LoadPicture", {S("bad.bmp")}).error, automation::errc::kInvalidPicture);
    EXPECT_EQ(call("LoadPicture", {N()}).error, automation::errc::kInvalidUseOfNull);
    // The loader outlives the test, so it is removed before other tests run.
    vbscript::builtins::setPictureLoader({});
}
