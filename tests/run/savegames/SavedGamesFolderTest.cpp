// The saved-games folder: where games are listed, loaded and removed from,
// where they are saved, and the list of a window, oldest first.
#include "SavedGamesTestGame.h"

#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "savegames/SavedGamesList.h"
#include "system/PathResolver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTimeZone>

namespace {

// Checks which folder saved games are listed from and saved to, and how the files there become a
// list of names. Each test works in the temporary documents folder set up by the base fixture and
// reaches the project's own folder through the current project title. Asking for the saving folder
// also creates it, so tests call that first and then write files with chosen modification times.
// Those times, not the order of writing, decide the expected lists.
class SavedGamesFolderTest : public SavedGamesTest {
protected:
    void useDocuments(const QString &folder) {
        // The lambda holds its own copy of the folder, so it stays valid after this call. The
        // source it replaces can be dropped, because SetUp already kept the one that TearDown puts
        // back.
        SetDocumentsFolderSource([folder] { return folder; });
        sys::clearPathCache();
    }

    // Writes a file into `folder` modified at `time` (minutes after a fixed hour).
    static void writeSaved(const QString &folder, const QString &fileName, int minutes) {
        // A failed open ends only this helper; the calling test is marked failed but runs on.
        QFile file(folder + fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        // Buffered data written out later, on closing, would set the modification time to now and
        // undo the time set below.
        file.flush();
        const QDateTime time(QDate(2026, 1, 1), QTime(9, 0), QTimeZone::utc());
        file.setFileTime(time.addSecs(60 * minutes), QFileDevice::FileModificationTime);
        // The file was made directly through QFile, so a cached answer for its path could be out
        // of date.
        sys::invalidatePathCache(folder + fileName);
    }

    static QStringList names(const QList<SavedGameEntry> &entries) {
        QStringList list;
        for (const SavedGameEntry &entry : entries)
            list << entry.name;
        return list;
    }
};

TEST_F(SavedGamesFolderTest, FolderRules) {
    ProjectInformation.ProjectTitle = "My Game";
    const QString program = ProjectFolders.ProgramFolder;
    const QString missingDocuments = documentsFolder() + "NotYet";
    struct Case {
        const char *label;
        QString documents;
        QString listingBefore, saving, listingAfter;
    };
    // The order matters: the third case's saving call creates the project folder that the fourth
    // expects to find.
    const std::vector<Case> cases = {
        {"no documents folder", "", program, program, program},
        {"documents folder missing", missingDocuments, program, missingDocuments + "/Savegames/My Game/",
         missingDocuments + "/Savegames/My Game/"},
        {"project folder missing", documentsFolder(), program, documentsFolder() + "Savegames/My Game/",
         documentsFolder() + "Savegames/My Game/"},
        {"project folder present", documentsFolder(), documentsFolder() + "Savegames/My Game/",
         documentsFolder() + "Savegames/My Game/", documentsFolder() + "Savegames/My Game/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        useDocuments(c.documents);
        // Must come before the saving call, which creates the folder and so changes the answer
        // from the program folder to the project's own.
        EXPECT_EQ(SavedGamesFolderForListing(), c.listingBefore);
        EXPECT_EQ(SavedGamesFolderForSaving(), c.saving);
        EXPECT_TRUE(QDir(c.saving).exists());
        EXPECT_EQ(SavedGamesFolderForListing(), c.listingAfter);
    }
}

TEST_F(SavedGamesFolderTest, TheTitleCannotLeaveTheSavedGamesFolder) {
    // Separators become underscores, and so do the dots of a leading "..": "../../etc" gives "__",
    // "_", "..", "_", "etc". Dots inside a name or before other letters stay.
    const std::vector<std::pair<QString, QString>> cases = {
        {"My Game", "My Game"}, {"../../etc", "___.._etc"}, {"..", "__"},     {".", "_"},
        {"a/b\\c", "a_b_c"},    {".hidden", ".hidden"},     {"x..y", "x..y"},
    };
    for (const auto &[title, folder] : cases) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(SavedGamesFolderName(title), folder);
        ProjectInformation.ProjectTitle = title;
        const QString saving = SavedGamesFolderForSaving();
        EXPECT_EQ(saving, documentsFolder() + "Savegames/" + folder + "/");
        EXPECT_TRUE(QDir(saving).exists());
    }
}

TEST_F(SavedGamesFolderTest, ListedOldestFirstWhateverTheirNames) {
    const QString folder = SavedGamesFolderForSaving();
    writeSaved(folder, "alpha.sav", 60);  // 10:00
    writeSaved(folder, "beta.sav", 0);    // 09:00
    writeSaved(folder, "gamma.sav", 120); // 11:00
    writeSaved(folder, "same2.sav", 30);  // equal times keep the names' order
    writeSaved(folder, "Same1.sav", 30);
    // The two files of minute 30 fall between beta (0) and alpha (60); Same1 leads although it was
    // written second.
    EXPECT_EQ(names(ListSavedGames(folder)), (QStringList{"beta", "Same1", "same2", "alpha", "gamma"}));
}

TEST_F(SavedGamesFolderTest, NamesInOtherLetterCaseAreListedOnceUnderTheirOwnFile) {
    const QString folder = SavedGamesFolderForSaving();
    writeSaved(folder, "Game.SAV", 0);
    writeSaved(folder, "game.sav", 5);
    writeSaved(folder, ".sav", 1);
    writeSaved(folder, "notes.txt", 2);
    writeSaved(folder, "Other.Sav", 3);
    const QList<SavedGameEntry> entries = ListSavedGames(folder);
    // Game keeps its place by minute 0; the 5 of game.sav would put it after Other (3). A bare
    // ".sav" has no name to show and is left out.
    ASSERT_EQ(names(entries), (QStringList{"Game", "Other"}));
    EXPECT_EQ(entries[0].path, folder + "Game.SAV");
    EXPECT_EQ(entries[1].path, folder + "Other.Sav");
}

TEST_F(SavedGamesFolderTest, AWindowListIsFilledFromTheListingFolder) {
    ProjectInformation.ProjectTitle = "T";
    const QString folder = SavedGamesFolderForSaving();
    writeSaved(folder, "b.sav", 1);
    writeSaved(folder, "a.sav", 2);
    QListWidget list;
    list.addItem("stale");
    const QList<SavedGameEntry> entries = FillSavedGamesList(list);
    // Two rows mean the stale one was cleared; stopping here also keeps item() from returning null
    // below.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "b");
    EXPECT_EQ(list.item(1)->text(), "a");
    EXPECT_EQ(names(entries), (QStringList{"b", "a"}));
    EXPECT_TRUE(ListSavedGames(documentsFolder() + "missing/").isEmpty());
}

} // namespace
