#include "system/IniFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFile, LooksUpValuesAsTheSystemReaderDoes) {
    const QByteArray content = "; written by hand\r\n"
                               "[General]\r\n"
                               "  ProcEncr = 1 \r\n"
                               "Quoted=\"  spaced  \"\r\n"
                               "Single='x'\r\n"
                               "Half=\"open\r\n"
                               "Empty=\r\n"
                               "Accent=Caf\xe9\r\n"
                               "[ other ]\n"
                               "key=other value\n"
                               "[GENERAL]\r\n"
                               "Late=no\r\n";
    struct Case {
        const char *section;
        const char *key;
        const char *value;
        bool found;
    } const cases[] = {
        {"General", "ProcEncr", "1", true},
        {"general", "PROCENCR", "1", true},
        {"General", "Quoted", "  spaced  ", true},
        {"General", "Single", "x", true},
        {"General", "Half", "\"open", true},
        {"General", "Empty", "", true},
        {"General", "Accent", "Caf\u00e9", true},
        {"Other", "KEY", "other value", true},
        {"General", "Missing", "", false},
        {"Missing", "ProcEncr", "", false},
        // Only the first section of a name is read.
        {"General", "Late", "", false},
        {"General", "; written by hand", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        bool found = !c.found;
        EXPECT_EQ(
            sys::lookupProfileValue(content, QString::fromUtf8(c.section), QString::fromUtf8(c.key), &found),
            QString::fromUtf8(c.value));
        EXPECT_EQ(found, c.found);
    }
}

TEST(IniFile, WritingChangesOnlyTheLineOfTheKey) {
    struct Case {
        const char *before;
        const char *section;
        const char *key;
        const char *value;
        const char *after;
    } const cases[] = {
        {"", "General", "Key", "1", "[General]\r\nKey=1\r\n"},
        {"[General]\r\nProcEncr=0\r\n", "general", "PROCENCR", "1", "[General]\r\nProcEncr=1\r\n"},
        {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"; note\n[A]\nx=1\n", "A", "x", "two words", "; note\r\n[A]\r\nx=two words\r\n"},
        {"[A]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(sys::updateProfileContent(c.before, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                            QString::fromUtf8(c.value)),
                  QByteArray(c.after));
    }
}

TEST(IniFile, FilesAreFoundWithoutRegardToCaseAndCreatedOnWrite) {
    TempFolder root;
    root.write("Config/More", "[General]\r\nAllowCreateObject=1\r\n");
    const QString more = root.path() + QStringLiteral("/config\\MORE");
    EXPECT_EQ(sys::readProfileString(more, "GENERAL", "allowcreateobject"), "1");
    EXPECT_EQ(sys::readProfileString(root.path() + "/Config\\Missing", "General", "x", "dflt"), "dflt");

    EXPECT_TRUE(sys::writeProfileString(more, "General", "ScriptTimeOut", "\u20ac5"));
    EXPECT_EQ(root.read("Config/More"), QByteArray("[General]\r\nAllowCreateObject=1\r\nScriptTimeOut=\x80"
                                                   "5\r\n"));

    const QString fresh = root.path() + QStringLiteral("/External\\..\\Config\\Scores.ini");
    EXPECT_TRUE(sys::writeProfileString(fresh, "Scores", "Best", "12"));
    EXPECT_EQ(sys::readProfileString(fresh, "scores", "best"), "12");
    // The folder is not created.
    EXPECT_FALSE(sys::writeProfileString(root.path() + "/NoFolder\\x.ini", "S", "K", "V"));
    EXPECT_FALSE(QFileInfo::exists(root.at("NoFolder")));
}

} // namespace
