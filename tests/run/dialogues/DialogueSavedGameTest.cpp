// A game saved while a dialogue is open resumes at the dialogue's frame and
// shows the dialogue again.
#include "DialogueFixtures.h"
#include "ModalWindowDriver.h"
#include "SavedGamesTestGame.h"

#include "dialogues/Dialogues.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "savegames/SavedGameFile.h"
#include "savegames/SavedGamesFolder.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Saves with the dialogue of Start open over the frame Hall, throws that state away and loads the
// saved game through the real windows. The saved file must name the dialogue's frame and not the
// current one, since loading opens that frame and so gets the dialogue back.
class DialogueSavedGameTest : public SavedGamesTest {};

TEST_F(DialogueSavedGameTest, TheLoadedGameStandsAtTheDialoguesFrameWithItsQuestions) {
    writeColourFrame("Start");
    writeColourFrame("Hall");
    fixture::QuestionValues q;
    q.question = "Still there?";
    fixture::writeDialogue(*builder, "Start", {q});
    game().OpenFrame("Start", false, 0, 0);
    // Hall has no dialogue and leaves the one from Start open, so the current frame and the
    // dialogue's frame now differ.
    game().OpenFrame("Hall", false, 0, 0);
    ASSERT_EQ(GameParts::dialogues(game()).DialogueFrame, "Start");

    // Set up before the window is opened, because the window is filled in and confirmed while
    // ShowSaveGameWindow is still running.
    WhenShown<frmSaveGame>([](frmSaveGame &window) {
        window.Text1->setText("talk");
        window.Command2->click();
    });
    game().ShowSaveGameWindow();
    const QDir folder(SavedGamesFolderForListing());
    const QStringList saved = folder.entryList({"*.sav"}, QDir::Files);
    // Exactly one file, so first() below is surely the game just saved.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(ReadSavedGameFile(folder.filePath(saved.first())).frameName, "Start");

    // Takes away both the dialogue and the frame, so what is found after loading can only come
    // from the saved game.
    GameParts::dialogues(game()).CloseDialogue();
    game().OpenFrame("Hall", false, 0, 0);
    WhenShown<frmLoadGame>([](frmLoadGame &window) {
        window.List1->setCurrentRow(0);
        window.List1->item(0)->setSelected(true);
        window.Command2->click();
    });
    game().ShowLoadGameWindow(false);

    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_TRUE(GameParts::dialogues(game()).DialogueActive);
    EXPECT_EQ(GameParts::dialogues(game()).DialogueFrame, "Start");
    EXPECT_FALSE(GameParts::dialogues(game()).fmeDialogue->isHidden());
    // at(1) is asked only once the label is known to exist.
    ASSERT_TRUE(GameParts::dialogues(game()).lblDialogue().exists(1));
    EXPECT_EQ(GameParts::dialogues(game()).lblDialogue().at(1).Caption(), "Still there?");
}

} // namespace
