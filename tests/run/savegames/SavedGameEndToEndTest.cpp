// A fixture game played a few steps, saved, changed further and loaded again:
// the loaded game stands exactly where it was saved.
#include "ModalWindowDriver.h"
#include "SavedGamesTestGame.h"

#include "automation/Variant.h"
#include "common/ClassVariable.h"
#include "common/ClassVariableVariant.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "core/FramesHistory.h"
#include "forms/BusyPointer.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameWindowHandover.h"
#include "project/ProjectFolders.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// A comparable snapshot of what a load has to bring back. The game's collections are flattened
// into name and value pairs in collection order, so two snapshots also differ when just the order
// of the entries does. Carried items are not part of it.
struct GameState {
    QString frame;
    std::vector<std::pair<QString, int16_t>> variables;
    std::vector<std::pair<QString, QString>> variants;
    std::vector<std::pair<QString, int16_t>> removed;
    QStringList visited;
    bool operator==(const GameState &) const = default;
};

class SavedGameEndToEndTest : public SavedGamesTest {
protected:
    // The variables, frames and hotspots are written before resetGame, so that the game starts
    // from them. Hall gets two hotspots: the test removes number 2 and keeps number 1 as the
    // counterpart that must stay visible.
    void SetUp() override {
        SavedGamesTest::SetUp();
        builder->writeVariables({"Door", "Key"}, {"Score"});
        writeColourFrame("Start");
        writeColourFrame("Hall");
        writeHotspots("Hall", {Hotspot{}, Hotspot{}});
        resetGame();
    }

    // The game's collections count from 1, so the loops run up to and including Count. Variant
    // values are taken as text, which means a change of number type alone, such as 2 as Integer or
    // as Long, does not show in a comparison.
    GameState state() {
        GameState s;
        s.frame = game().CurrentFrameName;
        for (int i = 1; i <= game().Variables().Count(); ++i)
            s.variables.emplace_back(game().Variables().Item(i).Name, game().Variables().Item(i).Value);
        for (int i = 1; i <= game().VariablesVariant().Count(); ++i)
            s.variants.emplace_back(game().VariablesVariant().Item(i).Name,
                                    game().VariablesVariant().Item(i).Value.toString());
        for (int i = 1; i <= game().Disappear().Count(); ++i)
            s.removed.emplace_back(game().Disappear().Item(i).Name, game().Disappear().Item(i).Value);
        s.visited = game().FramesHistory().entries();
        return s;
    }

    // The action has to be armed before the window is asked for, because ShowSaveGameWindow comes
    // back only once the modal window has closed. The name is captured by value since the action
    // runs later, from that window's event loop.
    void saveAs(const QString &name) {
        WhenShown<frmSaveGame>([name](frmSaveGame &window) {
            window.Text1->setText(name);
            window.Command2->click();
        });
        game().ShowSaveGameWindow();
    }

    // Chooses the first saved game in the load window and presses LOAD.
    static void loadFirstWhenShown() {
        // Row 0 is the right one because each test here saves a single game.
        WhenShown<frmLoadGame>([](frmLoadGame &window) {
            window.List1->setCurrentRow(0);
            window.List1->item(0)->setSelected(true);
            window.Command2->click();
        });
    }
};

TEST_F(SavedGameEndToEndTest, TheLoadedGameEqualsTheSavedOne) {
    game().OpenFrame("Start", false, 0, 0);
    game().ChangeVariableValue("Door", -1, true);
    // The comma and the quotes make the text depend on the quoting and escaping of the saved file.
    game().ChangeVariableVariantValue("Score", automation::Variant::fromString("ten, \"quoted\""));
    game().OpenFrame("Hall", false, 0, 0);
    game().Disappear().Add("Hall", 2);
    game().ShowOrNotShowAreas();
    const GameState saved = state();
    ASSERT_EQ(saved.visited, (QStringList{"Start", "Hall"}));
    saveAs("slot");

    // Each part of the snapshot is now moved away from the save. Key had not been changed before
    // it, so the load must also put back a value that was left alone. Without the inequality check
    // below, a load that did nothing could still pass.
    game().ChangeVariableValue("Door", 9, true);
    game().ChangeVariableValue("Key", 4, true);
    game().ChangeVariableVariantValue("Score", automation::Variant::fromInt16(2));
    game().Disappear().Remove(1);
    game().OpenFrame("Start", false, 0, 0);
    ASSERT_NE(state(), saved);

    // A frame timer that was on before the load: the loaded frame has none.
    game().Timer1()->setInterval(60000);
    game().Timer1()->setEnabled(true);
    loadFirstWhenShown();
    game().ShowLoadGameWindow(false);

    EXPECT_EQ(state(), saved);
    EXPECT_FALSE(game().Timer1()->Enabled());
    EXPECT_FALSE(game().LoadGameCancelled);
    EXPECT_TRUE(game().isVisible());
    EXPECT_TRUE(game().PictureBox->isVisibleTo(&game()));
    EXPECT_FALSE(game().Area().at(2).isVisibleTo(&game()));
    EXPECT_TRUE(game().Area().at(1).isVisibleTo(&game()));
    EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::Default);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(SavedGameEndToEndTest, LoadingFromTheWelcomeWindowResumesWhereConfigResumeSends) {
    game().OpenFrame("Hall", false, 0, 0);
    saveAs("old");
    // The pairs of saved frame and target follow the six leading values. HALL matches the saved
    // Hall although the case differs, so the load must end in Start.
    builder->writeValues("Config\\Resume", {"Resume", 1, 2, 3, 4, 5, "HALL", "Start"});

    general.OfferResolutionChange = 0;
    builder->writeGeneral(general);
    ClearProjectFolders();
    SetProjectFolders(builder->folder());
    InstallGameWindowHandover();
    auto welcome = std::make_unique<frmWelcome>();
    welcome->Form_Load();
    ASSERT_TRUE(welcome->isVisible());
    // Starts as true, so the later check for false also proves that the action ran and read the
    // window's flag.
    bool fromTheGame = true;
    WhenShown<frmLoadGame>([&fromTheGame](frmLoadGame &window) { fromTheGame = window.bLoadedFromTheGame; });
    loadFirstWhenShown();
    welcome->ClickButton(1);

    EXPECT_FALSE(fromTheGame);
    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_TRUE(game().isVisible());
    // The handovers are globals that outlive this test and its welcome window, so they are emptied
    // for whatever runs next.
    StartNewGameHandover = nullptr;
    LoadGameHandover = nullptr;
}

} // namespace
