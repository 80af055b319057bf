// The sample game's scripts: its game-start script takes the visit count kept
// from earlier runs, its project procedures count a visit, keep the count and
// word the keeper's message, and the door's script uses them on its way to
// the lighthouse.
#include "../engine/EngineTestGame.h"

#include "effects/RipplingWater.h"
#include "engine/Game.h"
#include "engine/MessageStrip.h"
#include "forms/ControlArray.h"
#include "forms/LabelControl.h"
#include "forms/Timer.h"
#include "timers/TimedEvents.h"
#include "forms/Control.h"
#include "forms/PictureBox.h"
#include "project/FrameDescriptions.h"
#include "project/ProjectInformation.h"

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
    ASSERT_EQ(CurrentFrameName, "Shore");
    boxes->clear();
    const int16_t door = 3;
    g().AreaClick(door, forms::vbLeftButton);
    EXPECT_EQ(CurrentFrameName, "Lighthouse");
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
    TimedEvents &events = g().timedEvents();
    ASSERT_EQ(events.TimedEvent->ubound(), 2);
    EXPECT_EQ(events.TimedEvent->at(1).Interval(), 1500);
    EXPECT_FALSE(events.Records[1].RepeatForever);
    EXPECT_EQ(events.TimedEvent->at(2).Interval(), 3000);
    EXPECT_TRUE(events.Records[2].RepeatForever);
    EXPECT_TRUE(events.TimedEvent->at(1).Enabled());
    EXPECT_TRUE(events.TimedEvent->at(2).Enabled());

    const forms::LabelControl &strip = *g().messageStrip().LabelMessageBox;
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
    ASSERT_EQ(CurrentFrameName, "Shore");
    EXPECT_TRUE(g().rippling().RippleActive);
    EXPECT_EQ(g().rippling().PicRipplingWater->geometry(), QRect(0, 282, 640, 118));
    EXPECT_EQ(boxes->count(), 0);
    g().rippling().StopEffect();
}

} // namespace
