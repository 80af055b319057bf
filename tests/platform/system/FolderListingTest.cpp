#include "system/FolderListing.h"

#include "automation/VbError.h"

#include "ErrorNumber.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderListing, LikeMatchesThePatternLanguage) {
    struct Case {
        const char *name;
        const char *pattern;
        bool matches;
    } const cases[] = {
        {"lib.ocx", "*.ocx", true},
        {"LIB.OCX", "*.ocx", false},
        {"lib.ocx", "*", true},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"a1c", "a#c", true},
        {"abc", "a#c", false},
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"d", "[!abc]", true},
        {"m", "[a-z]", true},
        {"M", "[a-z]", false},
        {"-", "[a-]", true},
        {"a*b", "a[*]b", true},
        {"axb", "a[*]b", false},
        {"x]", "x]", true},
        {"ab", "a[]b", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false},
        {"Scene 12.jpg", "Scene ##.*", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " Like " + c.pattern);
        EXPECT_EQ(sys::likeMatch(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches);
    }
}

TEST(FolderListing, BadPatternsRaiseInvalidPatternString) {
    for (const char *pattern : {"[abc", "a[", "[z-a]"}) {
        SCOPED_TRACE(pattern);
        try {
            sys::likeMatch("a", QString::fromUtf8(pattern));
            ADD_FAILURE() << "no error";
        } catch (const automation::VbError &error) {
            EXPECT_EQ(error.number(), automation::errc::kInvalidPatternString);
        }
    }
}

TEST(FolderListing, ListsFilesOnlyHiddenOnesIncluded) {
    TempFolder root;
    root.write("RADuzi/b.ocx", "");
    root.write("RADuzi/A.OCX", "");
    root.write("RADuzi/.hidden", "");
    root.mkdir("RADuzi/folder.ocx");
    EXPECT_EQ(sys::listFolderFiles(root.path() + "/raduzi\\"), QStringList({".hidden", "A.OCX", "b.ocx"}));
    EXPECT_EQ(sys::listFolderFiles(root.path() + "/Missing\\"), QStringList());
}

TEST(FolderListing, FindFirstFileIsTheDirectoryLookup) {
    TempFolder root;
    root.write("Frames/Hall.jpg", "");
    root.write("Frames/Kitchen.JPG", "");
    root.write("Frames/Readme", "");
    root.mkdir("Frames/Sub.jpg");
    const QString frames = root.path() + "/frames\\";
    // The real path comes with a file the path names itself, not with a
    // pattern's match.
    struct Case {
        const char *path;
        const char *found;
        const char *real;
    } const cases[] = {
        {"HALL.JPG", "Hall.jpg", "Frames/Hall.jpg"},
        {"hall.bmp", "", ""},
        {"Sub.jpg", "", ""},
        {"*.jpg", "Hall.jpg", ""},
        {"k*", "Kitchen.JPG", ""},
        {"?????.JPG", "", ""},
        {"r*.*", "Readme", ""},
        {"", "Hall.jpg", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = frames + QString::fromUtf8(c.path);
        EXPECT_EQ(sys::findFirstFile(path), QString::fromUtf8(c.found));
        const sys::FirstFile first = sys::findFirst(path);
        EXPECT_EQ(first.name, QString::fromUtf8(c.found));
        EXPECT_EQ(first.real, *c.real ? root.path() + '/' + QString::fromUtf8(c.real) : QString());
    }
    EXPECT_EQ(sys::findFirstFile(root.path() + "/Missing\\Hall.jpg"), QString());
    EXPECT_EQ(errorOf([&] { sys::findFirstFile(frames + "a|b"); }), automation::errc::kBadFileNameOrNumber);
}

} // namespace
