// The sample game's scripts: its game-start script takes the visit count kept
// from earlier runs, its project procedures count a visit, keep the count and
// word the keeper's message, and the door's script uses them on its way to
// the lighthouse.
#include "EngineTestGame.h"

#include "core/MessageStrip.h"
#include "effects/RipplingWater.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/ListBoxControl.h"
#include "forms/PictureBox.h"
#include "forms/TextBoxControl.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"
#include "project/ProjectInformation.h"
#include "scripting/ScriptControlArrays.h"
#include "timers/TimedEvents.h"

#include <QTest>

namespace {

class SampleGameScriptsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSampleGame(QStringLiteral(SAMPLE_GAME_DIR));
        resetGame();
        // Each test starts from a count never kept.
        g().ExecuteVBScript("SaveParameter \"Visits\", 0");
        boxes->clear();
    }
    Game &g() { return game(); }
};

TEST_F(SampleGameScriptsTest, AVisitIsCountedKeptAndWorded) {
    ASSERT_TRUE(ProjectInformation.UseGameStartScript);
    g().ExecuteOnLoadVBScript();
    EXPECT_EQ(g().GetVariableValue("Visits"), 0);

    g().VBScriptAction.ResetModule();
    EXPECT_FALSE(g().ExecuteVBScript("CountVisit : Action.sFrameToLoad = VisitMessage()"));
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "The keeper waves from the lighthouse.");
    EXPECT_FALSE(g().ExecuteVBScript("CountVisit : Action.sFrameToLoad = VisitMessage()"));
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "Visit number 2 to the lighthouse.");

    // A new game in a later run starts from the kept count.
    resetGame();
    g().ExecuteOnLoadVBScript();
    EXPECT_EQ(g().GetVariableValue("Visits"), 2);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(SampleGameScriptsTest, TheDoorsScriptCountsTheVisitAndLeadsToTheLighthouse) {
    g().StartNewGame();
    ASSERT_EQ(game().CurrentFrameName, "Shore");
    boxes->clear();
    const int16_t door = 3;
    g().AreaClick(door, forms::vbLeftButton);
    EXPECT_EQ(game().CurrentFrameName, "Lighthouse");
    EXPECT_EQ(g().GetVariableValue("Visits"), 1);
    for (const auto &box : boxes->boxes())
        EXPECT_FALSE(box.prompt.contains("Error executing script")) << box.prompt.toStdString();
    // The next game starts from the kept count.
    resetGame();
    g().StartNewGame();
    EXPECT_EQ(g().GetVariableValue("Visits"), 1);
}

TEST_F(SampleGameScriptsTest, TheLighthouseLampWarmsUpAndSweepsUntilTheFrameChanges) {
    g().OpenFrame("Lighthouse", false, 0, 0);
    TimedEvents &events = GameParts::timedEvents(g());
    ASSERT_EQ(events.TimedEvent->ubound(), 2);
    EXPECT_EQ(events.TimedEvent->at(1).Interval(), 1500);
    EXPECT_FALSE(events.Records[1].RepeatForever);
    EXPECT_EQ(events.TimedEvent->at(2).Interval(), 3000);
    EXPECT_TRUE(events.Records[2].RepeatForever);
    EXPECT_TRUE(events.TimedEvent->at(1).Enabled());
    EXPECT_TRUE(events.TimedEvent->at(2).Enabled());

    const forms::LabelControl &strip = *GameParts::messageStrip(g()).LabelMessageBox;
    events.TimedEvent_Timer(1);
    EXPECT_EQ(strip.Caption(), "The lamp hums as it warms up.");
    events.TimedEvent_Timer(2);
    events.TimedEvent_Timer(2);
    EXPECT_EQ(g().GetVariableValue("LampSweeps"), 2);
    EXPECT_EQ(strip.Caption(), "The beam has swept the sea 2 times.");
    EXPECT_EQ(boxes->count(), 0);

    g().OpenFrame("Shore", false, 0, 0);
    EXPECT_EQ(events.TimedEvent->ubound(), 0);
}

TEST_F(SampleGameScriptsTest, TheShoreSeaRipples) {
    g().StartNewGame();
    ASSERT_EQ(game().CurrentFrameName, "Shore");
    EXPECT_TRUE(GameParts::rippling(g()).RippleActive);
    EXPECT_EQ(GameParts::rippling(g()).PicRipplingWater->geometry(), QRect(0, 282, 640, 118));
    EXPECT_EQ(boxes->count(), 0);
    GameParts::rippling(g()).StopEffect();
}

TEST_F(SampleGameScriptsTest, TheShorePrintsItsNameInTheMarginOfAFullScreenGame) {
    ProjectInformation.WindowedMode = false;
    resetGame();
    g().show();
    g().StartNewGame();
    ASSERT_EQ(game().CurrentFrameName, "Shore");
    EXPECT_EQ(boxes->count(), 0);
    ASSERT_GT(g().PictureBox->x(), 76) << "the game leaves a margin to print in";
    // The text in the fore colour at the window's top-left, below the menu
    // bar, where the game area does not cover it.
    const QImage window = g().grab().toImage();
    const QPoint corner(16, 16 + GameParts::menus(g()).MenuBarHeight());
    int printed = 0;
    for (int y = corner.y(); y < corner.y() + 16; ++y)
        for (int x = corner.x(); x < corner.x() + 60; ++x)
            printed += QColor(window.pixel(x, y)).red() > 160;
    EXPECT_GT(printed, 10);
    GameParts::rippling(g()).StopEffect();
    g().hide();
}

TEST_F(SampleGameScriptsTest, TheLogbookShowsTheKeeperAndTheFramesVisited) {
    g().ExecuteVBScript("SaveParameter \"Keeper\", \"Ada\"");
    g().OpenFrame("Lighthouse", false, 0, 0);
    g().MakeActionAndConsequences(3, 0, false); // the ladder
    ASSERT_EQ(game().CurrentFrameName, "Lantern");
    g().MakeActionAndConsequences(4, 0, false); // the logbook on its shelf
    ASSERT_EQ(game().CurrentFrameName, "Logbook");

    ScriptControlArrays &arrays = GameParts::scriptControlArrays(g());
    ASSERT_TRUE(arrays.TextBox->exists(1));
    forms::TextBoxControl &keeper = arrays.TextBox->at(1);
    EXPECT_TRUE(keeper.isVisibleTo(g().PictureBox));
    EXPECT_EQ(keeper.text(), "Ada");
    forms::ListBoxControl &visited = arrays.ListBox->at(1);
    EXPECT_TRUE(visited.isVisibleTo(g().PictureBox));
    QStringList shown;
    for (int row = 0; row < visited.count(); ++row)
        shown << visited.item(row)->text();
    EXPECT_EQ(shown, QStringList({"Lighthouse", "Lantern", "Logbook"}));
    EXPECT_TRUE(visited.item(2)->isSelected());
    // Both lie on the left-hand page of the book.
    EXPECT_TRUE(QRect(45, 42, 272, 396).contains(keeper.geometry()));
    EXPECT_TRUE(QRect(45, 42, 272, 396).contains(visited.geometry()));
    // The keeper's sketch lies on the right-hand page: the tower's left side
    // crosses its middle row in ink, near the left third of the box.
    ASSERT_TRUE(arrays.PicBox->exists(1));
    forms::PictureBox &sketch = arrays.PicBox->at(1);
    EXPECT_TRUE(sketch.isVisibleTo(g().PictureBox));
    EXPECT_TRUE(QRect(323, 42, 272, 396).contains(sketch.geometry()));
    const QImage drawn = sketch.Image();
    int inked = 0;
    for (int x = 90; x < 105; ++x)
        inked += QColor(drawn.pixel(x, 133)) == QColor(60, 45, 30);
    EXPECT_GT(inked, 0);
    // Under the signature, the frame chosen in the list: dark letters on the
    // line below "Drawn by", where nothing else is drawn.
    int lettered = 0;
    for (int y = 215; y < 230; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            lettered += qGray(drawn.pixel(x, y)) < 128;
    EXPECT_GT(lettered, 20);

    // The player writes a name; the ribbon keeps it and closes the book.
    keeper.selectAll();
    QTest::keyClicks(&keeper, "Grace");
    g().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(game().CurrentFrameName, "Lantern");
    EXPECT_FALSE(arrays.TextBox->exists(1));
    EXPECT_FALSE(arrays.ListBox->exists(1));
    EXPECT_FALSE(arrays.PicBox->exists(1));
    g().MakeActionAndConsequences(4, 0, false);
    EXPECT_EQ(arrays.TextBox->at(1).text(), "Grace");
    EXPECT_EQ(boxes->count(), 0) << errorSentences().join("|").toStdString();
}

} // namespace
