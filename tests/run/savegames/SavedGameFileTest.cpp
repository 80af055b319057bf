// The saved-game file: its exact written form, every kind of variant value
// and awkward texts through a write and a read, the shorter files of older
// players, broken files, and the resume redirection.
#include "ErrorNumber.h"
#include "SavedGamesTestGame.h"

#include "automation/OleDate.h"
#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/ClassVariable.h"
#include "common/ClassVariableVariant.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "core/FramesHistory.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/FrameDescriptions.h"
#include "project/ProjectInformation.h"
#include "savegames/SavedGameFile.h"
#include "savegames/SavedGames.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

#include <QFile>
#include <QLocale>

namespace {

using automation::Variant;
using automation::VarType;
namespace errc = automation::errc;

// Written as 03/07/2026: month first, with leading zeros. Day and month differ, so swapping them
// would show.
const QDate kSavedOn(2026, 3, 7);

// Opens the file without text translation, so each \r\n is compared exactly as it was written.
QByteArray FileBytes(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The fixture has two ways into the reader: roundTrip goes through a real file in the project
// folder, while readError feeds bytes straight to the parser, which suits contents that the writer
// would not produce.
class SavedGameFileTest : public SavedGamesTest {
protected:
    QString savePath() const { return builder->path("test.sav"); }

    SavedGame roundTrip(const SavedGame &saved) {
        WriteSavedGameFile(savePath(), saved, kSavedOn);
        return ReadSavedGameFile(savePath());
    }

    // Gives the number of the error that parsing raises, so that a test can compare it with the
    // errc constants.
    static int readError(const QByteArray &bytes) {
        auto reader = sys::ValueFileReader::fromBytes(bytes);
        return errorOf([&] { ReadSavedGame(reader); });
    }
};

// The thirteen lines are the frame name, four zero counts (integer variables, removed hotspots,
// items, visited frames), three empty texts, the project's name and title, the date, the version
// and the zero count of variant variables.
TEST_F(SavedGameFileTest, AnEmptyGameIsThirteenLinesInTheCommonForm) {
    ProjectInformation.ProjectName = "Demo";
    ProjectInformation.ProjectTitle = "Demo Game";
    SavedGame saved;
    saved.frameName = "Hall";
    // Both lists are optional in SavedGame. They are set to empty lists here, which is not the
    // same as unset: the reader leaves them unset when a file ends before their part.
    saved.visitedFrames = QStringList();
    saved.variantVariables = QList<SavedGame::VariantEntry>();
    WriteSavedGameFile(savePath(), saved, kSavedOn);
    EXPECT_EQ(FileBytes(savePath()), QByteArray("\"Hall\"\r\n0\r\n0\r\n0\r\n0\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                                "\"Demo\"\r\n\"Demo Game\"\r\n\"03/07/2026\"\r\n"
                                                "\"Version 4.7.1\"\r\n0\r\n"));
}

// Every list is written as its count followed by its entries, and a variable or hotspot entry
// takes two lines, name and then number. The two integer variables therefore take five lines: 2,
// Door, -1, Key, 7. The variant variables come last, after the project information.
TEST_F(SavedGameFileTest, EveryPartIsWrittenInItsOrder) {
    ProjectInformation.ProjectName = "P";
    ProjectInformation.ProjectTitle = "T";
    SavedGame saved;
    saved.frameName = "Hall";
    saved.integerVariables = {{"Door", -1}, {"Key", 7}};
    saved.removedHotspots = {{"Hall", 3}};
    saved.items = {"Lamp"};
    saved.visitedFrames = QStringList{"Start", "Hall"};
    saved.variantVariables = QList<SavedGame::VariantEntry>{{"Score", Variant::fromDouble(2.5)},
                                                            {"Seen", Variant::fromBool(true)}};
    WriteSavedGameFile(savePath(), saved, kSavedOn);
    EXPECT_EQ(FileBytes(savePath()),
              QByteArray("\"Hall\"\r\n2\r\n\"Door\"\r\n-1\r\n\"Key\"\r\n7\r\n1\r\n\"Hall\"\r\n3\r\n"
                         "1\r\n\"Lamp\"\r\n2\r\n\"Start\"\r\n\"Hall\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"P\"\r\n"
                         "\"T\"\r\n\"03/07/2026\"\r\n\"Version 4.7.1\"\r\n2\r\n\"Score\"\r\n2.5\r\n"
                         "\"Seen\"\r\n#TRUE#\r\n"));
}

// One value with its written form and what reading makes of it. The read side has its own type and
// value because a number is written without its type, so a Byte or a whole Double comes back as
// something else.
struct VariantCase {
    const char *label;
    Variant value;
    QByteArray written; // the line as a value file holds it
    VarType readType;   // what it reads back as
    Variant readValue;
};

// Each value is followed by a second entry, After. If reading took too little or too much of the
// file for the first value, After would no longer come back as 1; this matters most for the text
// that spans two lines.
TEST_F(SavedGameFileTest, EveryKindOfValueIsWrittenAndReadBack) {
    // A reader's number locale must not change the file.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A leap day, with a minute and a second below ten, so the written form also shows its leading
    // zeros: 13:05:09.
    const double date =
        automation::combineOleDate(automation::makeOleDate(2024, 2, 29), automation::makeOleTime(13, 5, 9));
    const QString blanks(32, u' ');
    const std::vector<VariantCase> cases = {
        {"empty", Variant(), "", VarType::Empty, Variant()},
        {"integer", Variant::fromInt16(-32768), "-32768", VarType::Integer, Variant::fromInt16(-32768)},
        {"long", Variant::fromInt32(100000), "100000", VarType::Long, Variant::fromInt32(100000)},
        {"double", Variant::fromDouble(-2.5), "-2.5", VarType::Double, Variant::fromDouble(-2.5)},
        {"whole double", Variant::fromDouble(3), "3", VarType::Integer, Variant::fromInt16(3)},
        {"byte", Variant::fromByte(200), "200", VarType::Integer, Variant::fromInt16(200)},
        {"currency", Variant::fromCurrency(15000), "1.5", VarType::Double, Variant::fromDouble(1.5)},
        {"true", Variant::fromBool(true), "#TRUE#", VarType::Boolean, Variant::fromBool(true)},
        {"false", Variant::fromBool(false), "#FALSE#", VarType::Boolean, Variant::fromBool(false)},
        {"date", Variant::fromDate(date), "#2024-02-29 13:05:09#", VarType::Date, Variant::fromDate(date)},
        {"error", Variant::fromError(5), "#ERROR 5#", VarType::Error, Variant::fromError(5)},
        {"null", Variant::null(), "#NULL#", VarType::Null, Variant::null()},
        {"text", Variant::fromString("a, b"), "\"a, b\"", VarType::String, Variant::fromString("a, b")},
        {"blanks", Variant::fromString(blanks), '"' + blanks.toLatin1() + '"', VarType::String,
         Variant::fromString(blanks)},
        {"cp1252", Variant::fromString(QString::fromUtf8("Caf\u00e9 \u20ac")), "\"Caf\xe9 \x80\"",
         VarType::String, Variant::fromString(QString::fromUtf8("Caf\u00e9 \u20ac"))},
        {"line break", Variant::fromString("one\r\ntwo"), "\"one\r\ntwo\"", VarType::String,
         Variant::fromString("one\r\ntwo")},
        {"quote", Variant::fromString("say \"hi\" \\ x"), "\"INTERNAL-ESCAPED-TEXT:say \\qhi\\q \\\\ x\"",
         VarType::String, Variant::fromString("say \"hi\" \\ x")},
        {"prefix lookalike", Variant::fromString("INTERNAL-ESCAPED-TEXT:\\q"),
         "\"INTERNAL-ESCAPED-TEXT:INTERNAL-ESCAPED-TEXT:\\\\q\"", VarType::String,
         Variant::fromString("INTERNAL-ESCAPED-TEXT:\\q")},
        {"object", Variant::nothing(), "\"INTERNAL-IGNORE-VALUE\"", VarType::String,
         Variant::fromString("INTERNAL-IGNORE-VALUE")},
    };
    for (const VariantCase &c : cases) {
        SCOPED_TRACE(c.label);
        SavedGame saved;
        saved.frameName = "F";
        saved.visitedFrames = QStringList();
        saved.variantVariables =
            QList<SavedGame::VariantEntry>{{"V", c.value}, {"After", Variant::fromInt16(1)}};
        const SavedGame read = roundTrip(saved);
        // The variant variables are the last part of the file, so its end is known exactly: the
        // count 2, then V with its value, then After with 1.
        EXPECT_TRUE(
            FileBytes(savePath()).endsWith("\r\n2\r\n\"V\"\r\n" + c.written + "\r\n\"After\"\r\n1\r\n"))
            << FileBytes(savePath()).toStdString();
        ASSERT_TRUE(read.variantVariables.has_value());
        ASSERT_EQ(read.variantVariables->size(), 2);
        const Variant &value = read.variantVariables->at(0).second;
        EXPECT_EQ(value.type(), c.readType);
        // An error is compared by its number. Empty and Null hold nothing beyond their type, which
        // has been checked above, so they are kept out of the comparison.
        if (c.readType == VarType::Error)
            EXPECT_EQ(value.errorValue(), c.readValue.errorValue());
        else if (c.readType != VarType::Empty && c.readType != VarType::Null)
            EXPECT_EQ(automation::compare(value, c.readValue), 0);
        EXPECT_EQ(read.variantVariables->at(1).second.toInt16(), 1);
    }
    // The default locale belongs to the whole process; later tests would otherwise run with German
    // number formats.
    QLocale::setDefault(QLocale::c());
}

// Each name is sent through the integer variables, the items and the visited frames, since these
// are written as separate lists. The names hold a comma, blanks alone, quotes, a line break and a
// letter outside ASCII; the quoted one also serves as the frame name.
TEST_F(SavedGameFileTest, AwkwardNamesComeBackWhole) {
    const QStringList names = {"a, b", QString(32, u' '), "with \"quote\"", "two\r\nlines",
                               QString::fromUtf8("\u00c4rger")};
    SavedGame saved;
    for (const QString &name : names) {
        saved.integerVariables.append({name, 1});
        saved.items.append(name);
    }
    saved.frameName = names[2];
    saved.visitedFrames = names;
    const SavedGame read = roundTrip(saved);
    EXPECT_EQ(read.frameName, names[2]);
    EXPECT_EQ(read.items, names);
    EXPECT_EQ(read.visitedFrames, std::optional<QStringList>(names));
    ASSERT_EQ(read.integerVariables.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(read.integerVariables[i].first, names[i]);
}

// A file may stop after the items, after the visited frames or after the project information. Each
// byte string extends the one before it by one such part, so the three cases differ just in where
// the file ends.
TEST_F(SavedGameFileTest, OlderShorterFilesAreAccepted) {
    const QByteArray upToItems = "\"Hall\"\r\n1\r\n\"Door\"\r\n-1\r\n1\r\n\"Hall\"\r\n2\r\n1\r\n\"Lamp\"\r\n";
    const QByteArray upToVisited = upToItems + "1\r\n\"Hall\"\r\n";
    const QByteArray upToInformation = upToVisited +
                                       "\"\"\r\n\"\"\r\n\"\"\r\n\"P\"\r\n\"T\"\r\n\"01/02/2003\"\r\n"
                                       "\"Version 4.7.1\"\r\n";
    struct Case {
        const char *label;
        QByteArray bytes;
        bool hasVisited;
    };
    for (const Case &c : {Case{"items", upToItems, false}, Case{"visited", upToVisited, true},
                          Case{"information", upToInformation, true}}) {
        SCOPED_TRACE(c.label);
        auto reader = sys::ValueFileReader::fromBytes(c.bytes);
        const SavedGame read = ReadSavedGame(reader);
        EXPECT_EQ(read.frameName, "Hall");
        EXPECT_EQ(read.integerVariables, (QList<SavedGame::IntegerEntry>{{"Door", -1}}));
        EXPECT_EQ(read.removedHotspots, (QList<SavedGame::IntegerEntry>{{"Hall", 2}}));
        EXPECT_EQ(read.items, QStringList{"Lamp"});
        // A part the file does not reach stays unset instead of becoming an empty list, which lets
        // the restore tell "not recorded" from "none". Even the longest of the three files stops
        // before the count of variant variables.
        EXPECT_EQ(read.visitedFrames.has_value(), c.hasVisited);
        EXPECT_FALSE(read.variantVariables.has_value());
    }
}

// Ending between two parts can be accepted, but ending inside a counted list is an error, as is a
// count that is no 16-bit number.
TEST_F(SavedGameFileTest, BrokenFilesRaiseTheirReadErrors) {
    struct Case {
        const char *label;
        QByteArray bytes;
        int error;
    };
    // In the second case the count promises two variables and one follows, so reading runs off the
    // end. The garbage is a single line: it passes as the frame name, and the end is met at the
    // first count. 40000 is a number but lies above 32767, hence an overflow and not a type
    // mismatch.
    const std::vector<Case> cases = {
        {"empty file", "", errc::kInputPastEndOfFile},
        {"ends in the variables", "\"Hall\"\r\n2\r\n\"Door\"\r\n1\r\n", errc::kInputPastEndOfFile},
        {"ends in the variants",
         "\"H\"\r\n0\r\n0\r\n0\r\n0\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"P\"\r\n\"T\"\r\n\"D\"\r\n\"V\"\r\n2\r\n\"A\""
         "\r\n",
         errc::kInputPastEndOfFile},
        {"garbage", "\x01\x02 not a saved game at all", errc::kInputPastEndOfFile},
        {"text for a count", "\"Hall\"\r\nmany\r\n", errc::kTypeMismatch},
        {"count beyond 16 bits", "\"Hall\"\r\n40000\r\n", errc::kOverflow},
        {"null frame", "#NULL#\r\n0\r\n0\r\n0\r\n", errc::kInvalidUseOfNull},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(readError(c.bytes), c.error);
    }
}

// A file past 256 MiB is refused unread with 7 "Out of memory" (a small
// saved game grown sparse: its size costs no disk).
TEST_F(SavedGameFileTest, FilesFarBeyondAnyRealSavedGameAreRefusedUnread) {
    QFile file(savePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The beginning is a complete short saved game, so the refusal has to come from the size and
    // not from the first lines.
    file.write("\"Hall\"\r\n0\r\n0\r\n0\r\n");
    // One byte past the limit: 256 shifted left by 20 is 268435456, plus 1.
    ASSERT_TRUE(file.resize((qint64(256) << 20) + 1));
    file.close();
    // The file was made directly through QFile, so remembered path lookups are dropped before it
    // is read by its path.
    sys::clearPathCache();
    EXPECT_EQ(errorOf([&] { ReadSavedGameFile(savePath()); }), errc::kOutOfMemory);
}

// Restoring is done by name on top of a freshly reset game. The undeclared name stands between two
// declared ones, to show that it costs one message and that Key after it is still set.
TEST_F(SavedGameFileTest, RestoringPutsTheSavedStateIntoTheResetGame) {
    builder->writeVariables({"Door", "Key"}, {"Score", "Name", "Gone", "Nothing"});
    resetGame();
    // This entry must be gone afterwards: a saved list of visited frames replaces the one the
    // reset left and is not appended to it.
    game().FramesHistory().AddItem("LeftByReset");
    SavedGame saved;
    saved.integerVariables = {{"Door", -1}, {"Undeclared", 4}, {"Key", 2}};
    saved.removedHotspots = {{"Hall", 3}, {"Cellar", 1}};
    saved.visitedFrames = QStringList{"Start", "Hall"};
    saved.variantVariables =
        QList<SavedGame::VariantEntry>{{"Score", Variant::fromDouble(2.5)},
                                       {"Name", Variant::fromString("Ann")},
                                       {"Gone", Variant::fromString(kIgnoredValueMarker)},
                                       {"Nothing", Variant::null()}};
    RestoreSavedGame(GameParts::savedGames(game()).Parts(), saved);

    EXPECT_EQ(game().GetVariableValue("Door"), -1);
    EXPECT_EQ(game().GetVariableValue("Key"), 2);
    ASSERT_EQ(boxes->count(), 1); // the undeclared name's box; the rest went on
    EXPECT_TRUE(boxes->last().prompt.contains("Undeclared"));
    ASSERT_EQ(game().Disappear().Count(), 2);
    EXPECT_EQ(game().Disappear().Item(2).Name, "Cellar");
    EXPECT_EQ(game().Disappear().Item(2).Value, 1);
    EXPECT_EQ(game().FramesHistory().entries(), (QStringList{"Start", "Hall"}));
    VariantCollection &variants = game().VariablesVariant();
    EXPECT_EQ(variants.Item(QString("Score")).Value.toDouble(), 2.5);
    EXPECT_EQ(variants.Item(QString("Name")).Value.toString(), "Ann");
    // The marker stands for a value that could not be saved, such as an object. It must not end up
    // in the variable as text, so the variable still reads as 0; the saved Null below leaves an
    // Integer behind as well.
    EXPECT_EQ(variants.Item(QString("Gone")).Value.toInt16(), 0);
    EXPECT_EQ(variants.Item(QString("Nothing")).Value.type(), VarType::Integer);
}

// The file holds no number types, so the size of a number decides what a script sees. The cases
// sit on both sides of each limit: 32767 is still an Integer and 32768 a Long, 2147483647 is still
// a Long and 2147483648 a Double. The negative limits lie one further out, at -32768 and
// -2147483648. A fraction is a Double whatever its size.
TEST_F(SavedGameFileTest, ASavedNumberReachesScriptsInTheNarrowestTypeThatHoldsIt) {
    builder->writeVariables({}, {"Saved"});
    writeColourFrame("Room");
    struct Case {
        double saved; // written bare, as every number is
        QString seen; // VarType and TypeName in a script after the load
    } const cases[] = {
        {32767, "2 Integer"},      {32768, "3 Long"},           {-32768, "2 Integer"},
        {-32769, "3 Long"},        {2147483647, "3 Long"},      {2147483648.0, "5 Double"},
        {-2147483648.0, "3 Long"}, {-2147483649.0, "5 Double"}, {2.5, "5 Double"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seen.toStdString() + " " + std::to_string(c.saved));
        // Each case starts from a reset game, so a value restored by the case before cannot stand
        // in for this one.
        resetGame();
        game().OpenFrame("Room", false, 0, 0);
        SavedGame saved;
        saved.frameName = "Room";
        saved.visitedFrames = QStringList();
        saved.variantVariables = QList<SavedGame::VariantEntry>{{"Saved", Variant::fromDouble(c.saved)}};
        RestoreSavedGame(GameParts::savedGames(game()).Parts(), roundTrip(saved));
        game().VBScriptAction.ResetModule();
        // sFrameToLoad serves here as the script's way to hand a text back to the test; the text
        // is not the name of a frame.
        ASSERT_FALSE(game().ExecuteVBScript(
            "Action.sFrameToLoad = VarType(Saved.Value) & \" \" & TypeName(Saved.Value)"));
        EXPECT_EQ(game().VBScriptAction.sFrameToLoad, c.seen);
    }
}

// The counterpart to the restore test above: an unset list leaves the history alone, whereas a
// list that is set replaces it.
TEST_F(SavedGameFileTest, WithoutVisitedFramesTheResetOnesStay) {
    resetGame();
    game().FramesHistory().AddItem("LeftByReset");
    SavedGame saved;
    RestoreSavedGame(GameParts::savedGames(game()).Parts(), saved);
    EXPECT_EQ(game().FramesHistory().entries(), QStringList{"LeftByReset"});
}

// Checks how a saved frame name is redirected through pairs of saved frame and target. Without a
// usable match the saved name itself comes back, so a caller gets a frame name in every one of
// these cases that starts with one.
TEST_F(SavedGameFileTest, ResumeLookupTable) {
    struct Case {
        const char *label;
        QString saved;
        bool writeFile;
        fixture::Values pairs;
        QString expected;
    };
    // The search does not stop at the first match: with Hall to A and later Hall to B the result
    // is B, while a later pair with an empty target does not displace A. When the last pair lacks
    // its target, the match already found is dropped too, so Hall stays Hall and does not become
    // A.
    const std::vector<Case> cases = {
        {"no file", "Hall", false, {}, "Hall"},
        {"match ignores case", "hall", true, {"HALL", "Lobby"}, "Lobby"},
        {"last match wins", "Hall", true, {"Hall", "A", "Other", "X", "Hall", "B"}, "B"},
        {"empty target ignored", "Hall", true, {"Hall", "A", "Hall", ""}, "A"},
        {"empty saved name", "", true, {"", "A"}, ""},
        {"no match", "Hall", true, {"Cellar", "A"}, "Hall"},
        {"broken pair keeps the name", "Hall", true, {"Hall", "A", "Dangling"}, "Hall"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The file of the case before would still be there, so it is removed and the path cache is
        // emptied; otherwise a case without a file could see old pairs.
        QFile::remove(builder->path("Config\\Resume"));
        sys::clearPathCache();
        if (c.writeFile) {
            // Six leading values come before the first pair, so the pairs must be appended behind
            // them.
            fixture::Values values = {"Resume", 1, 2, 3, 4, 5};
            values.insert(values.end(), c.pairs.begin(), c.pairs.end());
            builder->writeValues("Config\\Resume", values);
        }
        EXPECT_EQ(GetResumeLocation(c.saved), c.expected);
    }
}

} // namespace
