/*
 * Checks reading and writing of INI values in temporary folders. Whatever is missing reads as an
 * empty text, and sections and keys match in any letter case for both directions.
 */
#include "common/SettingsFiles.h"

#include "../../platform/system/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsFiles, ReadsAtMost4094CharactersAndMissingValuesAsEmpty) {
    TempFolder root;
    // Longer than the limit, so the read must return just the first 4094 characters.
    const QByteArray longValue(5000, 'v');
    root.write("Config/More", "[General]\r\nProcEncr=1\r\nLong=" + longValue + "\r\n");
    // Mixes both kinds of slash: the file written as Config/More must be found through the
    // backslash too.
    const QString more = root.path() + "/Config\\More";
    struct Case {
        QString file;
        const char *section;
        const char *key;
        QString value;
    } const cases[] = {
        {more, "General", "ProcEncr", "1"},
        {more, "general", "procencr", "1"},
        {more, "General", "Long", QString(4094, u'v')},
        {more, "General", "Missing", ""},
        {more, "Missing", "ProcEncr", ""},
        {root.path() + "/Config\\Missing", "General", "ProcEncr", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(INIReadString(c.file, c.section, c.key), c.value);
    }
}

TEST(SettingsFiles, WritesCreateFileSectionAndKey) {
    TempFolder root;
    const QString scores = root.path() + "/Scores.ini";
    INIWriteString(scores, "Hall", "Visits", "1");
    // Replaces the value 1 in place; the file keeps the spelling of the first write, [Hall] and
    // Visits.
    INIWriteString(scores, "HALL", "visits", "2");
    INIWriteString(scores, "Hall", "Last", "Door");
    EXPECT_EQ(root.read("Scores.ini"), QByteArray("[Hall]\r\nVisits=2\r\nLast=Door\r\n"));
    INIWriteString(root.path() + "/Missing\\x.ini", "S", "K", "V"); // lost, silently
    EXPECT_EQ(INIReadString(root.path() + "/Missing\\x.ini", "S", "K"), "");
}

} // namespace
