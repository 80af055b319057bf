#include "StartupFixture.h"

#include "project/ProjectProcedures.h"
#include "project/TextDecipher.h"

#include "automation/VbError.h"
#include "forms/MessageBox.h"

#include <QFile>

namespace {

using fixture::GameFolderBuilder;

TEST(TextDecipher, EdgeCases) {
    EXPECT_EQ(DecipherText("", 5), "");
    EXPECT_EQ(DecipherText("A", 5), ""); // the seed alone
    EXPECT_EQ(DecipherPluginText("", 5), "");
    // Characters outside the printable range pass unchanged, at their mirrored
    // place: the output is the input's characters 2 to n in reverse order.
    EXPECT_EQ(DecipherText(QStringLiteral("A\t") + QChar(0xE9), 0).right(1), "\t");
    EXPECT_EQ(DecipherText(QStringLiteral("A\t") + QChar(0xE9), 0).left(1), QString(QChar(0xE9)));

    EXPECT_EQ(SwapSpaceAndQuote(32), 34);
    EXPECT_EQ(SwapSpaceAndQuote(34), 32);
    EXPECT_EQ(SwapSpaceAndQuote(65), 65);

    EXPECT_EQ(CharCodeSum(""), 0);
    EXPECT_EQ(CharCodeSum("AB"), 65 + 66);
    EXPECT_EQ(CharCodeSum(QString(QChar(0x20AC))), 128); // the euro sign is 128 in Windows-1252
}

TEST(TextDecipher, RoundTripsTheAuthoringToolsCipher) {
    const QString line = QStringLiteral("Sub Hello() : MsgBox \"Hi there, {you}!\" : End Sub");
    for (const int32_t key : {0, 1, 1500, -7, 100000}) {
        const QString enciphered = GameFolderBuilder::encipherText(line, key);
        EXPECT_NE(enciphered.mid(1), line);
        EXPECT_EQ(DecipherText(enciphered, key), line) << key;
    }
    // Two projects whose names have the same code sum read the same lines:
    // "ab" and "ba" both sum to 97 + 98.
    const QString enciphered = GameFolderBuilder::encipherText(line, 97 + 98);
    EXPECT_EQ(DecipherText(enciphered, CharCodeSum("ab")), line);
    EXPECT_EQ(DecipherText(enciphered, CharCodeSum("ba")), line);
    EXPECT_NE(DecipherText(enciphered, CharCodeSum("abc")), line);
}

TEST(TextDecipher, PluginVariantSwapsBlankAndQuote) {
    // With a key of 0 and a seed giving 0 as well, the shift of position i is
    // i x (key letter i - 32); a text whose plain characters need no shift
    // then shows the swap alone.
    const QString seed = QString(QChar(35));
    // Position 0 has a shift of 0 (i + seed = 0): the last character passes
    // the transformation unchanged, only swapped on the way in and out.
    EXPECT_EQ(DecipherPluginText(seed + QStringLiteral(" "), 0), " ");
    EXPECT_EQ(DecipherPluginText(seed + QStringLiteral("\""), 0), "\"");
    EXPECT_EQ(DecipherPluginText(seed + QStringLiteral("x"), 0), "x");
    // In the text variant a blank is transformed like any character: with a
    // shift of 0 it stays a blank.
    EXPECT_EQ(DecipherText(QString(QChar(32)) + QStringLiteral(" "), 0), " ");
}

TEST(TextDecipher, OverflowRaisesToTheCaller) {
    QString text(200, QLatin1Char('z'));
    try {
        DecipherText(text, 2147483000);
        FAIL() << "no overflow";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kOverflow);
    }
}

class ProjectProceduresTest : public StartupTest {
public:
    ProjectProceduresTest() { ProjectInformation.ProjectName = "Castle"; }
    const QStringList lines{"Sub A()", "  x = \"a|b\"", "", "End Sub"};
    const QString joined = QStringLiteral("Sub A()\r\n  x = \"a|b\"\r\n\r\nEnd Sub");
};

TEST_F(ProjectProceduresTest, PlainAndEncipheredProcedures) {
    struct Case {
        const char *name;
        QString procEncr; // "" writes no Config\More
        bool encipheredFile;
        bool expectPlain;
    };
    const Case cases[] = {
        {"no options file", "", false, true},
        {"plain", "0", false, true},
        {"enciphered", "1", true, true},
        {"enciphered with a trailing note", "1 (yes)", true, true},
        {"enciphered lines read as plain", "0", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.procEncr.isEmpty())
            QFile::remove(game.path("Config\\More"));
        else
            game.writeMore({{"ProcEncr", c.procEncr}});
        game.writeProcedures(lines, c.encipheredFile, "Castle");
        sys::clearPathCache();
        EXPECT_EQ(LoadProcedures() == joined, c.expectPlain);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ProjectProceduresTest, MissingAndBrokenFiles) {
    EXPECT_EQ(LoadProcedures(), "");
    EXPECT_EQ(boxes.count(), 0);

    game.writeText("Config\\Procedures", "h1\r\nh2\r\nh3\r\n");
    EXPECT_EQ(LoadProcedures(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "Error loading projet procedures. Input past end of file");
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbCritical);
}

} // namespace
