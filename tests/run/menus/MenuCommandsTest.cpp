// Each menu command under the offscreen platform, with the boxes it shows.
#include "MenusFixture.h"

#include "EventPump.h"
#include "ModalWindowDriver.h"
#include "common/UserSettings.h"
#include "core/FramesHistory.h"
#include "forms/Control.h"
#include "forms/MessageBox.h"
#include "forms/MessageBoxRecorder.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

const QString kExecutePrompt =
    QStringLiteral("Enter the VBScript code that you want to execute and then click OK.\r\n\r\n"
                   "For example, to retrieve the value of a variable, use the following code:\r\n\r\n"
                   "                MsgBox VARIABLE_NAME\r\n\r\n");

class MenuCommandsTest : public MenusTest {
protected:
    // A full-screen game on a room whose one hotspot counts its presses in
    // "Visits".
    void openRoomWithACountingDoor() {
        writeFrameWithFlippingHotspot("Room", "Visits");
        useFullScreen();
        game().OpenFrame("Room", false, 0, 0);
    }
};

TEST_F(MenuCommandsTest, ExitAnsweredNoLeavesTheGameRunning) {
    // The answer is queued before the command is triggered, because trigger() runs the command,
    // box included, before it returns.
    boxes->queueButtons({forms::vbNo});
    menus().mnuPopupExit->trigger();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, UiStrings[UiText::kReallyQuit]);
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbYesNo + forms::vbQuestion);
    EXPECT_EQ(boxes->last().title, "The Fixture Game");
    EXPECT_FALSE(game().EverythingStopped);
    EXPECT_FALSE(game().TimerUnloadMe->Enabled());
}

// Exit halts the game and starts a timer, and the unloading is left to that timer's handler. The
// test calls the handler directly instead of waiting for it.
TEST_F(MenuCommandsTest, ExitAnsweredYesUnloadsTheGame) {
    game().show();
    boxes->queueButtons({forms::vbYes});
    menus().mnuExit->trigger();
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(game().TimerUnloadMe->Enabled());
    GameParts::TimerUnloadMe_Timer(game());
    EXPECT_FALSE(game().IsLoaded());
}

TEST_F(MenuCommandsTest, EditingProceduresIsNotAvailable) {
    // The bar and the popup menu each have their own action for the command. The recorder is
    // cleared on each turn so that a count of 1 belongs to the action just triggered.
    for (QAction *item : {menus().mnuEditProcedures, menus().mnuPopupEditProcedures}) {
        boxes->clear();
        item->trigger();
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().prompt,
                  "This command is not available in the compiled version of the project.");
        EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbInformation);
        EXPECT_EQ(boxes->last().title, "Not Available");
    }
}

TEST_F(MenuCommandsTest, ExecutingCodeOffersTheLastCodeTypedForThisProject) {
    // "Visits" starts at 0, so 3 shows that the code ran, and ran once.
    boxes->queueTexts({"Visits.Value = Visits.Value + 3"});
    menus().mnuPopupExecuteVBScript->trigger();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().kind, forms::RecordedBox::Kind::Input);
    EXPECT_EQ(boxes->last().prompt, kExecutePrompt);
    EXPECT_EQ(boxes->last().title, "Execute VBScript Code (for advanced users)");
    EXPECT_EQ(visits(), 3);
    EXPECT_EQ(GetUserSetting("ExecuteVBScriptCode"), "Visits.Value = Visits.Value + 3");

    // Cancel runs nothing and keeps the code for the next time.
    boxes->queueTexts({""});
    menus().mnuExecuteVBScript->trigger();
    EXPECT_EQ(visits(), 3);
    EXPECT_EQ(GetUserSetting("ExecuteVBScriptCode"), "Visits.Value = Visits.Value + 3");

    // A new game of the same project offers it again.
    resetGame();
    // The earlier boxes are dropped so that the one counted below is the new game's. No text is
    // queued for it, and "Visits" staying at 3 shows that offering the old code does not run it.
    boxes->clear();
    menus().mnuExecuteVBScript->trigger();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().defaultText, "Visits.Value = Visits.Value + 3");
    EXPECT_EQ(visits(), 3);
}

TEST_F(MenuCommandsTest, CodeThatCannotBeKeptIsReportedWithTheCode) {
    // The code itself still runs, as "Visits" becomes 2 below. What fails is storing it
    // afterwards, so two boxes are expected: the input box and then the error that quotes the
    // code.
    ProjectInformation.ProjectName.clear(); // no section to keep it under
    boxes->queueTexts({"Visits.Value = 2"});
    menus().mnuExecuteVBScript->trigger();
    EXPECT_EQ(visits(), 2);
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->last().prompt,
              "Unable to execute the following VBScript code:\r\n\r\nVisits.Value = 2\r\n\r\n"
              "Invalid procedure call or argument");
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbCritical);
    EXPECT_EQ(boxes->last().title, "Error Executing VBScript Code");
}

TEST_F(MenuCommandsTest, TheFrameListHoldsEachFrameByItsOwnName) {
    writeColourFrame("Room");
    writeColourFrame("Tom&Jerry");
    writeColourFrame(""); // ".fme": no name, its place stays free
    resetGame();
    // The frame files are numbered from 1 in name order: ".fme" is 1, Room 2 and Tom&Jerry 3. The
    // nameless one gets no action but keeps its number, so the lists have two entries and none at
    // 1.
    for (const auto *items : {&menus().mnuFrameName, &menus().mnuPopupFrameName}) {
        ASSERT_EQ(items->size(), 2u);
        ASSERT_FALSE(items->count(1));
        EXPECT_EQ(items->at(2)->data().toString(), "Room");
        EXPECT_EQ(items->at(3)->data().toString(), "Tom&Jerry");
        EXPECT_EQ(items->at(3)->text(), "Tom&&Jerry") << "the \"&\" is shown, not taken as a mnemonic";
    }
    QStringList listed;
    for (QAction *item : menus().mnuGoToFrame->actions())
        listed << item->text();
    // "Cancel" and the separator, whose text is empty, come before the frames.
    EXPECT_EQ(listed, QStringList({"Cancel", "", "Room", "Tom&&Jerry"}));

    // The frame has to open by the name kept in the action's data. The text, with its doubled "&",
    // names no frame.
    menus().mnuPopupFrameName.at(3)->trigger();
    EXPECT_EQ(game().CurrentFrameName, "Tom&Jerry");
    menus().mnuFrameName.at(2)->trigger();
    EXPECT_EQ(game().CurrentFrameName, "Room");
    EXPECT_EQ(game().FramesHistory().entries(), QStringList({"Tom&Jerry", "Room"}));

    writeColourFrame("Attic");
    resetGame();
    // Attic sorts before Room and takes number 2, while number 1 is still left free. The menu has
    // five actions: "Cancel", the separator and three frames.
    EXPECT_EQ(menus().mnuFrameName.size(), 3u);
    EXPECT_EQ(menus().mnuPopupFrameName.at(2)->data().toString(), "Attic");
    EXPECT_EQ(menus().mnuGoToFrame->actions().size(), 5);
}

TEST_F(MenuCommandsTest, TheFrameListsSeparatorIsAPlainLine) {
    writeColourFrame("Room");
    resetGame();
    // Beside a menu of the same items and width with a plain separator, the
    // line under "Cancel" looks the same: no text such as "-" on it.
    for (QMenu *menu : {menus().mnuGoToFrame, menus().mnuPopupGoToFrame}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        QMenu plain;
        // Palette, font and width are made equal, so that a difference between the two pictures
        // can come only from how the line itself is drawn.
        plain.setPalette(menu->palette());
        plain.setFont(menu->font());
        plain.addAction(QStringLiteral("Cancel"));
        QAction *line = plain.addSeparator();
        plain.addAction(QStringLiteral("Room"));
        menu->adjustSize();
        plain.setFixedWidth(menu->width());
        plain.adjustSize();
        const QAction *separator = menu->actions().at(1);
        ASSERT_TRUE(separator->isSeparator());
        // actionGeometry() takes a pointer to a non-const action, though it does not change the
        // action.
        const QRect shown = menu->actionGeometry(const_cast<QAction *>(separator));
        const QRect expected = plain.actionGeometry(line);
        // The heights are compared first, so a line made taller by a text fails here with two
        // numbers instead of as two unequal pictures.
        ASSERT_EQ(shown.height(), expected.height());
        const QImage menuPicture = menu->grab().toImage();
        const QImage plainPicture = plain.grab().toImage();
        EXPECT_EQ(menuPicture.copy(shown), plainPicture.copy(expected));
    }
}

TEST_F(MenuCommandsTest, TheFrameListFindsFrameFilesWhateverTheLetterCaseOfTheirExtension) {
    writeColourFrame("Room");
    writeColourFrame("LIGHTHOUSE");
    writeColourFrame("Quay");
    // The files are renamed on disk after they are written, giving one extension in capitals and
    // one in mixed case. A rename that fails ends the test, since the list would then prove
    // nothing.
    ASSERT_TRUE(
        QFile::rename(builder->path("Frames\\LIGHTHOUSE.fme"), builder->folder() + "Frames/LIGHTHOUSE.FME"));
    ASSERT_TRUE(QFile::rename(builder->path("Frames\\Quay.fme"), builder->folder() + "Frames/Quay.Fme"));
    // This extension begins with the letters of a frame's but goes on, so a match on the beginning
    // alone would wrongly list the file.
    builder->writeText("Frames\\notes.fmex", "not a frame");
    resetGame();
    QStringList listed;
    for (QAction *item : menus().mnuGoToFrame->actions())
        listed << item->text();
    EXPECT_EQ(listed, QStringList({"Cancel", "", "LIGHTHOUSE", "Quay", "Room"}));
    ASSERT_EQ(menus().mnuPopupFrameName.size(), 3u);
    // Without a nameless file the first frame has number 1, and triggering it must open the frame
    // despite its capital extension.
    EXPECT_EQ(menus().mnuPopupFrameName.at(1)->data().toString(), "LIGHTHOUSE");
    menus().mnuFrameName.at(1)->trigger();
    EXPECT_EQ(game().CurrentFrameName, "LIGHTHOUSE");
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(MenuCommandsTest, CancelClosesTheFullScreenMenus) {
    useFullScreen();
    game().ShowMenus(false);
    // The flag is set by hand, standing for a menu that is open, so the test can see Cancel clear
    // it as well as hide the bar.
    game().MenuOpened = true;
    menus().mnuPopupCancel->trigger();
    EXPECT_FALSE(menus().mnuExit->isVisible());
    EXPECT_FALSE(game().MenuOpened);
}

TEST_F(MenuCommandsTest, LoadAndSaveOpenTheirWindows) {
    bool loadShown = false;
    // The callback is set before the command is triggered, because the window has to be answered
    // while trigger() is still running. The flag shows that the callback ran; without it, a window
    // that did not open would go unnoticed.
    WhenShown<frmLoadGame>([&](frmLoadGame &window) {
        loadShown = true;
        window.Command1_Click();
    });
    menus().mnuPopupLoadGame->trigger();
    EXPECT_TRUE(loadShown);

    bool saveShown = false;
    WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        saveShown = true;
        window.Command1_Click();
    });
    menus().mnuSaveGame->trigger();
    EXPECT_TRUE(saveShown);
}

TEST_F(MenuCommandsTest, AfterAnOptionsMenuInFullScreenTheFirstPressOnlyClosesIt) {
    openRoomWithACountingDoor();

    // Nothing is done while the menu is open, as whilePopupOpen closes it by itself. The first
    // press on the hotspot afterwards is used up by the menu and leaves "Visits" at 0; the second
    // counts.
    whilePopupOpen(
        *menus().mnuOptions, [&] { menus().mnuOptions->popup(QPoint(0, 0)); }, [] {});
    game().AreaClick(1, forms::vbLeftButton);
    EXPECT_EQ(visits(), 0);
    game().AreaClick(1, forms::vbLeftButton);
    EXPECT_EQ(visits(), 1);
}

TEST_F(MenuCommandsTest, EscapeThatClosesAMenuOfTheBarReachesTheWindow) {
    openRoomWithACountingDoor();
    game().show();
    for (QMenu *menu : {menus().mnuOptions, menus().mnuDebug}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        // The turn before leaves "Visits" at 1 and StopMovie set, so both are put back or the
        // second menu would be judged by the first one's results.
        game().ChangeVariableValue("Visits", 0, true);
        game().StopMovie = false;
        whilePopupOpen(
            *menu, [&] { menu->popup(QPoint(0, 0)); },
            [&] {
                EXPECT_TRUE(game().MenuOpened);
                QTest::keyClick(menu, Qt::Key_Escape);
                EXPECT_FALSE(menu->isVisible());
            });
        // StopMovie is the sign that the window handled Escape. The key reaches the window through
        // the event loop, so the test pumps events until the flag is set.
        EXPECT_TRUE(pumpUntil([&] { return game().StopMovie; })) << "the window's Escape did not run";
        EXPECT_FALSE(game().MenuOpened);
        EXPECT_TRUE(menus().mnuExit->isVisible());
        // Unlike a menu closed in another way, one closed by Escape has already cleared
        // MenuOpened, so this press is not used up.
        game().AreaClick(1, forms::vbLeftButton);
        EXPECT_EQ(visits(), 1) << "the first press runs the action";
    }
}

TEST_F(MenuCommandsTest, EscapeInThePopupMenuStaysWithIt) {
    useFullScreen();
    game().show();
    game().HideMenus();
    game().StopMovie = false;
    whilePopupOpen(
        *menus().mnuPopupMenu, [&] { menus().mnuPopupMenu->popup(QPoint(0, 0)); },
        [&] { QTest::keyClick(menus().mnuPopupMenu, Qt::Key_Escape); });
    // An Escape passed on to the window would arrive with the pending events. They are processed
    // first, so that StopMovie staying false means something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(game().StopMovie);
    EXPECT_FALSE(menus().mnuExit->isVisible()) << "the bar stays hidden";
}

} // namespace
