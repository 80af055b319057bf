// The load and save windows under the offscreen platform: every button, the
// questions and messages they ask, Escape and the close box, and the frame
// timer around them.
#include "DesignedControls.h"
#include "ModalWindowDriver.h"
#include "SavedGamesTestGame.h"

#include "common/ClassVariable.h"
#include "common/VariablesCollection.h"
#include "engine/GameInput.h"
#include "forms/BusyPointer.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/SavedGameFile.h"
#include "savegames/SavedGamesFolder.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"
#include "system/PathResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Reads the raw bytes without text translation, so the line ends in the expected strings have to
// match exactly.
QByteArray FileBytes(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The tests press the buttons of the real windows. Because the windows are modal, each test first
// arms an action with WhenShown and then calls the game's Show method, which returns after the
// action has closed the window. Results that exist just while the window is open are therefore
// kept in locals.
class SavedGameWindowsTest : public SavedGamesTest {
protected:
    // The project title becomes the name of the saved games folder, so it is set before the
    // project is put to use. The message boxes are cleared last, so that a test counts just its
    // own.
    void SetUp() override {
        SavedGamesTest::SetUp();
        builder->writeVariables({"Door"});
        general.ProjectTitle = "Window Game";
        useProject(general);
        writeColourFrame("Start");
        writeColourFrame("Hall");
        game().OpenFrame("Start", false, 0, 0);
        boxes->clear();
    }

    QString savedGamesFolder() const { return documentsFolder() + "Savegames/Window Game/"; }

    // Creates the folder first, since a test may need a saved file before the game has saved
    // anything. Making a folder that already exists does no harm.
    void writeSavedFile(const QString &fileName, const QByteArray &bytes) {
        QDir().mkpath(savedGamesFolder());
        writeSavedFileAt(savedGamesFolder() + fileName, bytes);
    }
    // Drops the path cache after writing, because the file appears without the game's own path
    // lookup knowing of it. It does not create folders, so the target's folder must exist.
    static void writeSavedFileAt(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        sys::clearPathCache();
    }

    // A frame timer that is on but never fires during a test.
    void enableFrameTimer() {
        game().Timer1()->setInterval(60000);
        game().Timer1()->setEnabled(true);
    }

    // Sets the current row as well as the selection. The row must exist, as the item is used
    // without a check; no click handler is run by this, so tests that need one call it themselves.
    static void select(QListWidget &list, int row) {
        list.setCurrentRow(row);
        list.item(row)->setSelected(true);
    }

    // sendEvent delivers the key straight to the window and returns after it was handled, so the
    // test does not depend on the keyboard focus, which an offscreen platform may not give.
    static void pressEscape(QWidget &window) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
    }
};

// The windows are built but not shown, so Form_Load is called by hand before the captions are
// compared. The bare pixel numbers come from twips at 15 to the pixel: 120 gives 8, 2880 gives
// 192, 1680 gives 112 and 3360 gives 224.
TEST_F(SavedGameWindowsTest, WindowsHaveTheirCaptionsAndGeometry) {
    frmSaveGame save(GameParts::savedGames(game()).Parts());
    save.Form_Load();
    EXPECT_EQ(save.windowTitle(), UiStrings[UiText::kSaveTitle]);
    EXPECT_EQ(save.Command3->text(), UiStrings[UiText::kRemoveSelected]);
    EXPECT_EQ(save.Label2->text(), UiStrings[UiText::kEnterName]);
    EXPECT_EQ(save.Command2->text(), UiStrings[UiText::kSaveButton]);
    EXPECT_EQ(save.Command1->text(), UiStrings[UiText::kCancel]);
    EXPECT_EQ(save.Text1->maxLength(), 32);
    EXPECT_TRUE(save.Command2->isDefault());
    EXPECT_EQ(save.size(), QSize(forms::twipsToPixels(4080), forms::twipsToPixels(3864)));
    EXPECT_EQ(save.List1->geometry(), QRect(8, 8, forms::twipsToPixels(3855), forms::twipsToPixels(1968)));
    EXPECT_EQ(save.Text1->geometry().topLeft(), QPoint(8, 192));

    frmLoadGame load(GameParts::savedGames(game()).services());
    load.Form_Load();
    EXPECT_EQ(load.windowTitle(), UiStrings[UiText::kLoadTitle]);
    EXPECT_EQ(load.Label1->text(), UiStrings[UiText::kLoadInstruction]);
    EXPECT_EQ(load.Command2->text(), UiStrings[UiText::kLoadButton]);
    EXPECT_EQ(load.Command1->text(), UiStrings[UiText::kCancel]);
    EXPECT_EQ(load.size(), QSize(forms::twipsToPixels(4080), forms::twipsToPixels(3852)));
    EXPECT_EQ(load.Command2->geometry().topLeft(), QPoint(112, 224));
}

// The numbers are left, top, width and height in twips, and the rows stand in tab order, so moving
// a row changes what is expected.
TEST_F(SavedGameWindowsTest, EveryControlStandsWhereTheDesignPutsItInTabOrder) {
    frmLoadGame load(GameParts::savedGames(game()).services());
    fixture::ExpectDesignedControls(load, {{"List1", "QListWidget", {120, 120, 3855, 2736}},
                                           {"Label1", "QLabel", {120, 3000, 3855, 495}},
                                           {"Command2", "QPushButton", {1680, 3360, 1095, 375}},
                                           {"Command1", "QPushButton", {2880, 3360, 1095, 375}}});
    EXPECT_TRUE(load.Label1->wordWrap());
    EXPECT_TRUE(load.Command2->isDefault());

    frmSaveGame save(GameParts::savedGames(game()).Parts());
    fixture::ExpectDesignedControls(save, {{"List1", "QListWidget", {120, 120, 3855, 1968}},
                                           {"Command3", "QPushButton", {2160, 2160, 1815, 375}},
                                           {"Label2", "QLabel", {120, 2640, 3855, 255}},
                                           {"Text1", "QLineEdit", {120, 2880, 3855, 285}},
                                           {"Command2", "QPushButton", {1680, 3360, 1095, 375}},
                                           {"Command1", "QPushButton", {2880, 3360, 1095, 375}}});
    // In a Qt dialog a push button with autoDefault takes over as the default button while it has
    // the focus. With it switched off, Enter keeps meaning SAVE.
    EXPECT_FALSE(save.Command1->autoDefault()) << "the focus on Cancel leaves Enter to SAVE";
    EXPECT_FALSE(save.Command3->autoDefault());
}

// The frame timer must stand still while the window is open and run again afterwards. The pause
// can be seen only from inside the action, so it is noted there and checked after the window has
// closed.
TEST_F(SavedGameWindowsTest, SaveWritesTheGameAndGivesTheFrameTimerBack) {
    enableFrameTimer();
    game().ChangeVariableValue("Door", 5, true);
    bool timerPausedMeanwhile = false;
    // Capturing locals by reference works because ShowSaveGameWindow does not return before the
    // window has closed, so they outlive the action.
    WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        timerPausedMeanwhile = !game().Timer1()->Enabled();
        // Without an active window Qt reports no focus widget at all, which is accepted here;
        // focus on some other control is not.
        EXPECT_TRUE(window.Text1->hasFocus() || QApplication::focusWidget() == nullptr);
        window.Text1->setText("first");
        window.Command2->click();
    });
    game().ShowSaveGameWindow();
    EXPECT_TRUE(timerPausedMeanwhile);
    EXPECT_TRUE(game().Timer1()->Enabled());
    EXPECT_EQ(boxes->count(), 0);
    // The file begins with the frame name, the count of integer variables, and then Door with the
    // 5 set above, which shows that the running game was saved and not its starting state.
    EXPECT_TRUE(
        FileBytes(savedGamesFolder() + "first.sav").startsWith("\"Start\"\r\n1\r\n\"Door\"\r\n5\r\n"));
}

// Tells three outcomes apart: a refused character gives the list of refused characters under the
// project's title, an empty name gives the request for a name under the window's title, and any
// other name is saved without a box.
TEST_F(SavedGameWindowsTest, RefusedAndEmptyNamesAreExplained) {
    const QString refused = UiStrings[UiText::kRefusedCharacters] + "\n\" \\ / : * ? < > | ,";
    struct Case {
        QString name;
        QString prompt; // "" when the name is saved
        QString title;
    };
    std::vector<Case> cases;
    // One case for each refused character, placed between two harmless letters, as in a?b. Each is
    // tried alone, so a character missing from the check cannot hide behind another.
    for (const QChar c : QString("\\/:*?\"<>|,"))
        cases.push_back({QString("a") + c + "b", refused, general.ProjectTitle});
    cases.push_back({"", UiStrings[UiText::kEnterName], UiStrings[UiText::kSaveTitle]});
    // Blanks alone count as a name: they are neither trimmed nor treated as empty, so the file is
    // called by three blanks and .sav.
    cases.push_back({"   ", "", ""});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        boxes->clear();
        WhenShown<frmSaveGame>([&](frmSaveGame &window) {
            window.Text1->setText(c.name);
            window.Command2->click();
            // A refused name leaves the window open.
            if (window.isVisible()) window.Command1->click();
        });
        game().ShowSaveGameWindow();
        if (c.prompt.isEmpty()) {
            EXPECT_EQ(boxes->count(), 0);
            EXPECT_TRUE(QFile::exists(savedGamesFolder() + c.name + ".sav"));
        } else {
            ASSERT_EQ(boxes->count(), 1);
            EXPECT_EQ(boxes->last().prompt, c.prompt);
            EXPECT_EQ(boxes->last().title, c.title);
            EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbInformation);
        }
    }
    // Looks at the folder after all the cases: the file named by blanks is the sole one, so no
    // refused name left a file behind.
    EXPECT_EQ(QDir(savedGamesFolder()).entryList(QDir::Files), QStringList{"   .sav"});
}

// The extension in capitals checks that the file is listed without it and still recognised as the
// same game. On a file system that tells case apart, a plain save to Old.sav would put a second
// file beside Old.SAV.
TEST_F(SavedGameWindowsTest, SavingOverAnExistingGameAsksFirst) {
    writeSavedFile("Old.SAV", "old");
    // Cancel has to come first: the second round needs the file still in place so that the
    // question is asked again.
    for (const int answer : {forms::vbCancel, forms::vbOK}) {
        boxes->clear();
        boxes->queueButtons({answer});
        WhenShown<frmSaveGame>([&](frmSaveGame &window) {
            ASSERT_EQ(window.List1->count(), 1);
            select(*window.List1, 0);
            // Selecting by code does not send a click, so the handler that copies the entry into
            // the name field is called directly.
            window.List1_Click();
            EXPECT_EQ(window.Text1->text(), "Old");
            window.Command2->click();
            // After Cancel the window is still open and has to be closed here, or
            // ShowSaveGameWindow would not return.
            if (window.isVisible()) window.Command1->click();
        });
        game().ShowSaveGameWindow();
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().prompt, "'Old' " + UiStrings[UiText::kAlreadyExists]);
        EXPECT_EQ(boxes->last().title, UiStrings[UiText::kSaveTitle]);
        EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbOKCancel + forms::vbQuestion);
    }
    // Cancel kept the old file; OK replaced it under its own name.
    EXPECT_EQ(QDir(savedGamesFolder()).entryList(QDir::Files), QStringList{"Old.SAV"});
    EXPECT_TRUE(FileBytes(savedGamesFolder() + "Old.SAV").startsWith("\"Start\""));
}

// Three presses of the remove button meet three boxes: the request to select something, the
// question answered with Cancel and the question answered with OK. The answers are queued in that
// order, so another box in between would shift them.
TEST_F(SavedGameWindowsTest, RemoveAsksWithTheWholePathAndRefreshesTheList) {
    writeSavedFile("Gone.SAV", "x");
    std::vector<int> listCounts;
    boxes->queueButtons({forms::vbOK, forms::vbCancel, forms::vbOK});
    WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        window.Command3->click(); // nothing selected
        select(*window.List1, 0);
        window.Command3->click(); // Cancel
        listCounts.push_back(window.List1->count());
        // The entry is not selected anew: the selection must have survived the cancelled question.
        window.Command3->click(); // OK
        listCounts.push_back(window.List1->count());
        pressEscape(window);
    });
    game().ShowSaveGameWindow();
    ASSERT_EQ(boxes->count(), 3);
    EXPECT_EQ(boxes->boxes()[0].prompt, UiStrings[UiText::kPleaseSelectSomething]);
    EXPECT_EQ(boxes->boxes()[0].title, UiStrings[UiText::kRemoveSavedGame]);
    // The question names Gone.sav although the file on disk is Gone.SAV. The removal must
    // nevertheless find the real file, which is checked at the end.
    const QString question = UiStrings[UiText::kReallyRemove] + " '" + savedGamesFolder() + "Gone.sav'?";
    EXPECT_EQ(boxes->boxes()[1].prompt, question);
    EXPECT_EQ(boxes->boxes()[1].title, UiStrings[UiText::kRemoveSavedGame]);
    EXPECT_EQ(boxes->boxes()[2].prompt, question);
    // One entry remains after Cancel and none after OK, so the list is filled again while the
    // window is still open.
    EXPECT_EQ(listCounts, (std::vector<int>{1, 0}));
    EXPECT_FALSE(QFile::exists(savedGamesFolder() + "Gone.SAV"));
}

TEST_F(SavedGameWindowsTest, ASaveThatCannotBeWrittenSaysSoAndTheWindowStays) {
    // A file where the project's folder should be: the folder cannot be made.
    QDir().mkpath(documentsFolder() + "Savegames");
    // Written with writeSavedFileAt, because writeSavedFile would first create the very folder
    // whose place this file is meant to take.
    writeSavedFileAt(documentsFolder() + "Savegames/Window Game", "in the way");
    bool stayedOpen = false;
    WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        window.Text1->setText("slot");
        window.Command2->click();
        // Noted before the window is closed by Cancel; afterwards nothing would tell a window that
        // stayed from one that went by itself.
        stayedOpen = window.isVisible();
        window.Command1->click();
    });
    game().ShowSaveGameWindow();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_EQ(errorSentences()[0],
              " Unable to save '" + savedGamesFolder() +
                  "slot.sav'.\nVerify that this file is not Read-Only and that it does not "
                  "contain any of the following characters: \" \\ / : * ? < > | ,");
}

// A double click chooses the entry and saves in one step, yet it still has to pass the question
// about overwriting.
TEST_F(SavedGameWindowsTest, ADoubleClickSavesUnderTheEntryAndARemoveThatFailsSaysSo) {
    writeSavedFile("Twice.sav", "old");
    WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        select(*window.List1, 0);
        window.List1_DblClick();
    });
    game().ShowSaveGameWindow();
    ASSERT_EQ(boxes->count(), 1); // the overwrite question, answered OK
    EXPECT_TRUE(FileBytes(savedGamesFolder() + "Twice.sav").startsWith("\"Start\""));

    boxes->clear();
    WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        select(*window.List1, 0);
        // The list was filled when the window opened, so the entry is still there and can be
        // selected while its file is already gone. The removal then fails, and the list keeps its
        // one entry.
        QFile::remove(savedGamesFolder() + "Twice.sav"); // gone behind the window's back
        window.Command3->click();
        EXPECT_EQ(window.List1->count(), 1); // not refilled
        window.close();
    });
    game().ShowSaveGameWindow();
    ASSERT_EQ(errorSentences().size(), 2);
    EXPECT_EQ(errorSentences()[1], " Unable to remove '" + savedGamesFolder() + "Twice.sav'.");
}

// A window closed by the button, by Escape or by the close box must give the same result: the load
// is marked as cancelled, the frame timer runs again and the frame has not changed. The saved
// file's content does not matter, since none of the ways loads it.
TEST_F(SavedGameWindowsTest, LoadWindowClosedWithoutALoadCountsAsCancelled) {
    writeSavedFile("a.sav", "x");
    const std::vector<std::pair<const char *, std::function<void(frmLoadGame &)>>> ways = {
        {"Cancel", [](frmLoadGame &w) { w.Command1->click(); }},
        {"Escape", [](frmLoadGame &w) { pressEscape(w); }},
        {"close box", [](frmLoadGame &w) { w.close(); }},
        {"LOAD without a selection",
         [this](frmLoadGame &w) {
             w.Command2->click();
             // A LOAD that was refused must leave the window usable, so that the player can still
             // choose an entry or cancel.
             EXPECT_TRUE(w.isEnabled());
             ASSERT_EQ(boxes->count(), 1);
             EXPECT_EQ(boxes->last().prompt, UiStrings[UiText::kPleaseSelectSomething]);
             EXPECT_EQ(boxes->last().title, UiStrings[UiText::kLoadTitle]);
             w.Command1->click();
         }},
    };
    for (const auto &entry : ways) {
        SCOPED_TRACE(entry.first);
        const auto &way = entry.second;
        boxes->clear();
        // Switched on anew for each way, so the check that it runs afterwards does not lean on the
        // round before.
        enableFrameTimer();
        WhenShown<frmLoadGame>([&](frmLoadGame &window) {
            EXPECT_TRUE(window.bLoadedFromTheGame);
            EXPECT_FALSE(game().Timer1()->Enabled());
            way(window);
        });
        game().ShowLoadGameWindow(false);
        EXPECT_TRUE(game().LoadGameCancelled);
        EXPECT_TRUE(game().Timer1()->Enabled());
        EXPECT_EQ(game().CurrentFrameName, "Start");
    }
}

// A saved game must be read completely before anything in the running game is changed. The
// variable, the removed hotspot and the frame are compared after the failed load to show that no
// reset took place.
TEST_F(SavedGameWindowsTest, ABrokenSavedGameLeavesTheRunningGameAsItWas) {
    game().ChangeVariableValue("Door", 3, true);
    game().Disappear().Add("Start", 1);
    // The truncated file promises one variable and names it, but its value is missing, so reading
    // meets the end. In the other file the first line passes as a frame name and the second is
    // then read as a count, which gives the type mismatch.
    const struct {
        const char *file;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"truncated.sav", "\"Hall\"\r\n1\r\n\"Door\"\r\n", "Input past end of file"},
        {"garbage.sav", "\x89PNG\r\n\x1a\n garbage", "Type mismatch"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // The folder is emptied so that this round's file is the one entry in the list and row 0
        // is sure to be it.
        QDir(savedGamesFolder()).removeRecursively();
        writeSavedFile(c.file, c.bytes);
        boxes->clear();
        WhenShown<frmLoadGame>([&](frmLoadGame &window) {
            select(*window.List1, 0);
            window.Command2->click();
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(window.isEnabled());
            window.Command1->click();
        });
        game().ShowLoadGameWindow(false);
        ASSERT_EQ(boxes->count(), 1);
        // Only the end of the prompt is compared, because other text may stand before this
        // sentence.
        EXPECT_TRUE(boxes->last().prompt.endsWith(" Unable to load '" + savedGamesFolder() + c.file +
                                                  "'.\n\n" + c.reason))
            << boxes->last().prompt.toStdString();
        // A failed load must also take back the busy pointer, or the player would go on with it in
        // the game.
        EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::Default);
        EXPECT_EQ(game().CurrentFrameName, "Start");
        EXPECT_EQ(game().GetVariableValue("Door"), 3);
        EXPECT_EQ(game().Disappear().Count(), 1);
        EXPECT_TRUE(game().PictureBox->isVisibleTo(&game()));
    }
}

// A saved game far larger than any real one (a small one grown, sparse, past
// 256 MiB) is refused before it is read whole: the load's box names the file
// and the running game stays as it was.
TEST_F(SavedGameWindowsTest, ASavedGameFarBeyondAnyRealOneIsRefusedBeforeItIsRead) {
    // Door at 3 and the frame Start mark the running game. The file names Hall and holds no
    // variables, so a load that went through would show in both.
    game().ChangeVariableValue("Door", 3, true);
    writeSavedFile("huge.sav", "\"Hall\"\r\n0\r\n0\r\n0\r\n");
    ASSERT_TRUE(QFile::resize(savedGamesFolder() + "huge.sav", (qint64(256) << 20) + 1));
    boxes->clear();
    WhenShown<frmLoadGame>([&](frmLoadGame &window) {
        select(*window.List1, 0);
        window.Command2->click();
        // The refusal leaves the window open, just as a broken file does, so the player can choose
        // another game.
        EXPECT_TRUE(window.isVisible());
        window.Command1->click();
    });
    game().ShowLoadGameWindow(false);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().prompt.endsWith(" Unable to load '" + savedGamesFolder() +
                                              "huge.sav'.\n\nOut of memory"))
        << boxes->last().prompt.toStdString();
    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_EQ(game().GetVariableValue("Door"), 3);
}

// The other tests pass false to ShowLoadGameWindow. With true the window may be withheld, but not
// here, and the flag set inside the action is the proof that it appeared.
TEST_F(SavedGameWindowsTest, AScriptAskingToAbortOnARunningTimerStillSeesTheWindowWithoutTimers) {
    // No script timer runs, so the window shows.
    bool shown = false;
    WhenShown<frmLoadGame>([&](frmLoadGame &window) {
        shown = true;
        window.Command1->click();
    });
    game().ShowLoadGameWindow(true);
    EXPECT_TRUE(shown);
}

// The same key press is tried with the windows allowed and hidden. The hidden cases matter as
// much: the key must then do nothing, and Form_KeyDown must return without a window having been
// shown.
TEST_F(SavedGameWindowsTest, CtrlLAndCtrlSOpenTheWindowsUnlessTheProjectHidesThem) {
    struct Case {
        int key;
        bool hidden;
        bool shown;
    };
    for (const Case &c : {Case{GameInput::vbKeyS, false, true}, Case{GameInput::vbKeyL, false, true},
                          Case{GameInput::vbKeyS, true, false}, Case{GameInput::vbKeyL, true, false}}) {
        SCOPED_TRACE(c.key);
        // Both settings change together, so these cases do not show which of the two hides which
        // window.
        ProjectInformation.HideLoadGame = ProjectInformation.HideSaveGame = c.hidden;
        bool shown = false;
        auto close = [&shown](QDialog &window) {
            shown = true;
            window.reject();
        };
        QPointer<QTimer> poll =
            c.key == GameInput::vbKeyS ? WhenShown<frmSaveGame>(close) : WhenShown<frmLoadGame>(close);
        // The handler is called directly with the Ctrl mask. When a window opens, the call returns
        // only after the action has rejected it, so the flag is final on the next line.
        game().Form_KeyDown(static_cast<int16_t>(c.key), static_cast<int16_t>(forms::vbCtrlMask));
        EXPECT_EQ(shown, c.shown);
        delete poll.data(); // still waiting when no window showed
    }
}

// A saved game naming hundreds of items the project no longer has tells the
// player once per load, not once per item, and the load goes on.
TEST_F(SavedGameWindowsTest, UnknownItemsShowOneBoxPerLoad) {
    // The saved game is put together by hand and written with the file function, since the running
    // game could not hold items that its project does not know.
    SavedGame saved;
    saved.frameName = "Hall";
    for (int i = 1; i <= 500; ++i)
        saved.items << QStringLiteral("Ghost%1").arg(i);
    WriteSavedGameFile(SavedGamesFolderForSaving() + "ghosts.sav", saved, QDate(2026, 1, 1));
    sys::clearPathCache();
    // The second load proves that the box is held back within one load and not for the rest of the
    // program's run: it must appear once more.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        boxes->clear();
        WhenShown<frmLoadGame>([&](frmLoadGame &window) {
            select(*window.List1, 0);
            window.Command2->click();
        });
        game().ShowLoadGameWindow(false);
        ASSERT_EQ(errorSentences().size(), 1);
        // The one box names the first unknown item, Ghost1; the other 499 are passed over in
        // silence.
        EXPECT_TRUE(errorSentences()[0].startsWith(" Unable to pick up the item named 'Ghost1'."))
            << errorSentences()[0].toStdString();
        EXPECT_EQ(game().CurrentFrameName, "Hall");
    }
}

// A title longer than a folder name may be: the box says the name is too
// long, not that the file may be read-only.
TEST_F(SavedGameWindowsTest, ASaveWhoseNameIsTooLongSaysSo) {
    // The title becomes a folder name, and 300 characters exceed the 255 that common file systems
    // allow for one name. The save name itself is short, so the folder alone is to blame.
    general.ProjectTitle = QString(300, 'T');
    useProject(general);
    boxes->clear();
    WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        window.Text1->setText("slot");
        window.Command2->click();
        // The failed save leaves the window open, so Cancel has to close it before the Show call
        // can return.
        window.Command1->click();
    });
    game().ShowSaveGameWindow();
    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_EQ(errorSentences()[0],
              " Unable to save '" + documentsFolder() + "Savegames/" + general.ProjectTitle +
                  "/slot.sav'.\nThe name of the file or of its folder is too long for the "
                  "file system.");
}

} // namespace
