/*
 * Checks how a reader finds the end of a record and how stored scripts regain their quotes.
 * IsSeparatorOrEOFNext looks at the next value and leaves the position alone, so the caller's own
 * read still gets that value; the conversions are applied to the text afterwards.
 */
#include "common/RecordFiles.h"
#include "common/QuoteConversions.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "system/ValueFile.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordFiles, IsSeparatorOrEOFNextLooksWithoutReading) {
    // Letter case and blanks must match exactly, while a separator counts with or without its
    // surrounding quotes.
    struct Case {
        QByteArray bytes;
        bool next;
        QString readAfter; // what the caller's next read returns; "" = end of file
    } const cases[] = {
        {"", true, ""},
        {"0\r\n", false, "0"},
        {"\"----- SEPARATOR -----\"\r\n", true, "----- SEPARATOR -----"},
        {"----- SEPARATOR -----\r\n", true, "----- SEPARATOR -----"},
        {"\"----- separator -----\"\r\n", false, "----- separator -----"},
        {"\" ----- SEPARATOR -----\"\r\n", false, " ----- SEPARATOR -----"},
        {"\"----- SEPARATOR ----- \"\r\n", false, "----- SEPARATOR ----- "},
        {"#TRUE#", false, "True"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        auto file = sys::ValueFileReader::fromBytes(c.bytes);
        EXPECT_EQ(IsSeparatorOrEOFNext(file), c.next);
        // Checked before the read below, which moves the position.
        EXPECT_EQ(file.position(), 0);
        if (c.readAfter.isEmpty())
            EXPECT_TRUE(file.atEnd());
        else
            EXPECT_EQ(file.readValue().toString(), c.readAfter);
    }
}

TEST(RecordFiles, ANextValueWithoutTextRaisesToTheReader) {
    auto file = sys::ValueFileReader::fromBytes("#NULL#\r\n");
    try {
        // A null cannot be compared as text, so the look raises an error instead of answering
        // false.
        IsSeparatorOrEOFNext(file);
        ADD_FAILURE() << "no error";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kInvalidUseOfNull);
    }
    // The failed look consumed nothing: the null is still the next value.
    EXPECT_TRUE(file.readValue().isNull());
}

} // namespace

namespace {

// The authoring tool cannot store a double quote inside a quoted value: the
// readers get the stand-ins back as stored and the conversions restore them.
TEST(RecordFiles, StoredScriptsGetTheirQuotesBackThroughTheConversions) {
    // Byte 0xFE arrives as the character of the same number, which ConvertSpecialQuotes looks for.
    auto file = sys::ValueFileReader::fromBytes("\"MsgBox |Hello|\",\"MsgBox \xfeHi\xfe & ~there~\"\r\n");
    const QString piped = file.readString();
    const QString special = file.readString();
    EXPECT_EQ(piped, "MsgBox |Hello|");
    EXPECT_EQ(PipeToQuote(piped), "MsgBox \"Hello\"");
    EXPECT_EQ(ConvertSpecialQuotes(special), "MsgBox \"Hi\" & \"there\"");
    EXPECT_EQ(PipeToQuote(special), special);
}

} // namespace
