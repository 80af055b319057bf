/*
 * Covers finding a game's media on its CDs and the prompt that asks for another disc. The tests
 * put disc 1 or disc 2 into the fixture's drive folder, register a handler that plays the player's
 * part in the modal prompt, and then start a lookup or open a frame. The handler must be
 * registered first, because the lookup returns only after the prompt has been answered. What the
 * handler saw is kept in local variables and checked afterwards.
 */
#include "DesignedControls.h"
#include "DiscFixture.h"
#include "ModalWindowDriver.h"

#include "common/GameState.h"
#include "discs/frmRunFromCD.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/UiStrings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Where the authoring tool puts a project's media on its CDs, and the files
// of this game's two discs (scrambled names as the game's files carry them).
const QString kFrames = "Data/Disc Quest/Frames/";
const QString kAreas = "Data/Disc Quest/Areas/";
const QString kHallOnDisc = kFrames + "hall.340";
const QString kKeyOnDisc = kAreas + "key.368";

// Disc 1 holds only an intro picture, while disc 2 holds the three files named in the index. With
// disc 1 inserted, a lookup of key.bmp or lamp.bmp therefore leads to the prompt.
class MultiCDPromptTest : public DiscTest {
public:
    void SetUp() override {
        DiscTest::SetUp();
        makeMultiCDGame();
        // Must follow the base SetUp, which blanks this setting. D is the letter of the fixture's
        // folder, the only CD mount in its table.
        SaveUserSetting("DriveLetter", "D");
        lampOnDisc = kAreas + MakeEncryptedFileName("lamp.bmp", false, false);
        disc1 = {kFrames + "intro.340"};
        disc2 = {kHallOnDisc, kKeyOnDisc, lampOnDisc};
    }

    // The prompt, should one come, is answered with Cancel and fails the test.
    QPointer<QTimer> noPrompt() {
        // The handler waits for a prompt that should not come, so the caller gets the timer and
        // deletes it once the lookups are done.
        return WhenShown<frmRunFromCD>([](frmRunFromCD &prompt) {
            ADD_FAILURE() << "the disc prompt was shown";
            prompt.Command4->click();
        });
    }

    QString lampOnDisc;
    QStringList disc1, disc2;
};

TEST_F(MultiCDPromptTest, ThePromptsControlsStandInItsFrameAsDesigned) {
    GameState state;
    frmRunFromCD prompt(state);
    prompt.Form_Load();
    fixture::ExpectDesignedControls(prompt, {{"Frame1", "QGroupBox", {120, 0, 5055, 1935}}});
    // These positions are relative to Frame1, the controls' parent, and not to the form.
    fixture::ExpectDesignedControls(*prompt.Frame1, {{"lblMessage", "QLabel", {840, 360, 3375, 1050}},
                                                     {"lblDrive", "QLabel", {240, 1200, 1215, 225}},
                                                     {"Combo1", "QComboBox", {240, 1440, 1935, 315}},
                                                     {"Command3", "QPushButton", {2520, 1320, 1095, 375}},
                                                     {"Command4", "QPushButton", {3720, 1320, 1095, 375}}});
    for (const QLabel *label : {prompt.lblMessage, prompt.lblDrive}) {
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    }
    EXPECT_TRUE(prompt.lblMessage->wordWrap());
    EXPECT_EQ(prompt.lblMessage->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(prompt.Combo1->isEditable());
    EXPECT_EQ(prompt.Command3->text(), "OK");
    EXPECT_TRUE(prompt.Command3->isDefault());
    EXPECT_EQ(prompt.lblDrive->text(), UiStrings[UiText::kCdDrive]);
    EXPECT_EQ(prompt.Command4->text(), UiStrings[UiText::kCancel]);
}

TEST_F(MultiCDPromptTest, TheDiscIsTriedDirectlyInItsFramesFolderThenThroughTheIndex) {
    // Adds two files that the index does not list: chest.bmp in the disc's Frames folder and
    // rope.bmp in its Areas folder.
    insertDisc(disc2 + QStringList{kFrames + MakeEncryptedFileName("chest.bmp", false, false),
                                   kAreas + MakeEncryptedFileName("rope.bmp", false, false)});
    QPointer<QTimer> poll = noPrompt();
    struct Case {
        QString path, expected;
    } const cases[] = {
        // In the disc's Frames folder: the direct try finds it under the
        // name asked for, before the index is read.
        {ProjectFolders.FramesFolder + "HALL.BMP", onDisc(kFrames + "HALL.340")},
        // In the index as a file of the areas folder.
        {ProjectFolders.AreasFolder + "key.bmp", onDisc(kKeyOnDisc)},
        // Not in the index, but in the disc's Frames folder: taken whatever
        // the folder asked for.
        {ProjectFolders.AreasFolder + "chest.bmp",
         onDisc(kFrames + MakeEncryptedFileName("chest.bmp", false, false))},
        // Not in the index and only in the disc's Areas folder: the direct
        // try looks in Frames only, so the game folder's scrambled name
        // comes back.
        {ProjectFolders.AreasFolder + "rope.bmp",
         MakeEncryptedFileName(ProjectFolders.AreasFolder + "rope.bmp", false, false)},
        {ProjectFolders.FramesFolder + "other.bmp", ProjectFolders.FramesFolder + "other.327"},
    };
    for (const Case &c : cases) {
        const QString found = LocateOnCD(c.path);
        EXPECT_EQ(found, c.expected) << c.path.toStdString();
    }
    // No prompt came, so the handler is still waiting and would answer a later one.
    delete poll;
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(MultiCDPromptTest, TheWrongDiscBringsThePromptBackAndTheRightOneRestoresTheTimers) {
    insertDisc(disc1);
    // A minute is long enough that Timer1 does not tick during the test. One timer starts enabled
    // and the other disabled, which shows that each gets its former state back and that they are
    // not simply all switched on.
    game().Timer1()->setInterval(60000);
    game().Timer1()->setEnabled(true);
    game().TimerMessageBox->setEnabled(false);
    QString asked;
    bool timerStoppedMeanwhile = false;
    // The player first confirms with disc 1 still in the drive, then puts
    // disc 2 in.
    WhenShown<frmRunFromCD>([&](frmRunFromCD &prompt) {
        asked = prompt.lblMessage->text();
        timerStoppedMeanwhile = !game().Timer1()->Enabled();
        EXPECT_EQ(prompt.Combo1->currentText(), "D:\\");
        // The handler for the second prompt is set before OK is clicked, since that click, with
        // disc 1 still inserted, is what brings the prompt back.
        WhenShown<frmRunFromCD>([&](frmRunFromCD &again) {
            insertDisc(disc2);
            again.Command3->click();
        });
        prompt.Command3->click();
    });
    const QString found = ResolveMediaFile(ProjectFolders.AreasFolder + "key.bmp");

    EXPECT_EQ(found, onDisc(kKeyOnDisc));
    // The index puts key.bmp on CD 2, hence the "2 " in the message.
    EXPECT_EQ(asked, UiStrings[UiText::kInsertCd] + "2 " + UiStrings[UiText::kInDriveToContinue]);
    EXPECT_TRUE(timerStoppedMeanwhile);
    // Only the first OK met the wrong disc; the second one, with disc 2 inserted, adds no message.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, UiStrings[UiText::kFileNotFound] + "\n\n" + onDisc(kKeyOnDisc) + "\n\n" +
                                        UiStrings[UiText::kWrongCd]);
    EXPECT_EQ(boxes->last().title, "Disc Quest");
    EXPECT_TRUE(game().Timer1()->Enabled());
    EXPECT_FALSE(game().TimerMessageBox->Enabled());
    EXPECT_FALSE(game().EverythingStopped);
}

TEST_F(MultiCDPromptTest, CancelHaltsTheGameAndTheFileIsNotWarnedAbout) {
    insertDisc(disc1);
    WhenShown<frmRunFromCD>([](frmRunFromCD &prompt) { prompt.Command4->click(); });
    const QString found = ResolveMediaFile(ProjectFolders.AreasFolder + "key.bmp");
    // The path on the disc comes back even after Cancel, though no file is there, so a caller
    // cannot take a returned path as proof that the file exists.
    EXPECT_EQ(found, onDisc(kKeyOnDisc));
    EXPECT_FALSE(QFile::exists(found));
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(game().PictureBox->isHidden());
    EXPECT_EQ(boxes->count(), 0);
    // Cancel hid the picture box, and the fixture's TearDown resets EverythingStopped but not
    // this.
    game().PictureBox->show();
}

TEST_F(MultiCDPromptTest, OKWithoutADiscInTheChosenDriveIsRefused) {
    insertDisc(disc1);
    struct Case {
        // Text typed into the drive box: nothing at all, then a letter that no mount has.
        QString text;
    } const cases[] = {{""}, {"Q:\\"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        boxes->clear();
        bool stayed = false;
        WhenShown<frmRunFromCD>([&](frmRunFromCD &prompt) {
            prompt.Combo1->setEditText(c.text);
            prompt.Command3->click();
            // Read between the two clicks, because Cancel closes the prompt and the refusal could
            // no longer be told from an accepted OK.
            stayed = prompt.isVisible();
            prompt.Command4->click();
        });
        LocateOnCD(ProjectFolders.AreasFolder + "key.bmp");
        EXPECT_TRUE(stayed);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().prompt, UiStrings[UiText::kDeviceUnavailable]);
        // A refused choice is not stored; the letter from SetUp stays.
        EXPECT_EQ(GetUserSetting("DriveLetter"), "D");
        // Cancel halted the game and hid its picture, so both are undone before the next case.
        game().EverythingStopped = false;
        game().PictureBox->show();
    }
}

// Both hotspot pictures are missing from disc 1. The prompt comes up in the middle of reading the
// frame, and the handler swaps in disc 2, which has both files.
TEST_F(MultiCDPromptTest, ADiscSwapWhileAFrameIsReadLeavesTheFrameWhole) {
    insertDisc(disc1);
    writeColourFrame("Hall");
    Hotspot key, lamp;
    key.picture = true, key.pictureFile = "key.bmp";
    lamp.picture = true, lamp.pictureFile = "lamp.bmp", lamp.left = 600;
    writeHotspots("Hall", {key, lamp});
    int prompts = 0;
    WhenShown<frmRunFromCD>([&](frmRunFromCD &prompt) {
        ++prompts;
        insertDisc(disc2);
        prompt.Command3->click();
    });
    game().OpenFrame("Hall", false, 0, 0);

    // The lookup for the first picture prompts; the second picture is then found on disc 2 without
    // asking again.
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    ASSERT_EQ(game().Area().indices().size(), 3u);
    // insertDisc draws pictures of 4 x 4 pixels, so this size shows that the picture came from the
    // disc.
    EXPECT_EQ(game().Area().at(1).Picture().size(), QSize(4, 4));
    EXPECT_EQ(game().Area().at(2).Picture().size(), QSize(4, 4));
}

} // namespace
