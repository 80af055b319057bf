// Script timers run their TimerObject<n> procedure and its frame requests at
// every tick; simulated clicks click a hotspot once, after the script. The
// timers also run on their own, with only the services they are handed.
#include "TimersTestGame.h"

#include "EventPump.h"
#include "ModalWindowDriver.h"

#include "automation/Variant.h"
#include "core/GameWindowState.h"
#include "core/ScriptRequests.h"
#include "core/ScriptRunner.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/UiStrings.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"
#include "timers/ScriptTimers.h"
#include "timers/TimedEvents.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

const QStringList kProcedures = {
    "Sub TimerObject1",
    "Ticks.Value = Ticks.Value + 1",
    "End Sub",
    "Sub TimerObject2",
    "Ticks.Value = Ticks.Value + 1",
    "PopupSaveGame",
    "If Ticks.Value = 2 Then GoToFrame \"Second\"",
    "End Sub",
    "Sub TimerObject3",
    "Other.Value = Other.Value + 1",
    "End Sub",
    "Sub TimerObject4",
    "Ticks.Value = Ticks.Value + 1",
    "UnloadControl TimerObject(4)",
    "End Sub",
};

class ScriptTimersTest : public TimersTest {
protected:
    void SetUp() override {
        TimersTest::SetUp();
        writeGame({}, kProcedures);
    }
    forms::ControlArray<forms::Timer> &scriptTimers() { return game().TimerObject(); }
    forms::ControlArray<forms::Timer> &clicks() {
        return *GameParts::scriptTimers(game()).timerSimulateHotspotClick;
    }
    void run(const QString &script) { ASSERT_FALSE(game().ExecuteVBScript(script)); }
};

TEST_F(ScriptTimersTest, ATickRunsItsProcedureAndItsFrameRequestsButNeverTheSaveWindow) {
    run("LoadControl TimerObject(2)\r\nCreateTimedEvent 60, \"Other.Value = 1\"");
    ASSERT_FALSE(events().TimedEvent->at(1).Enabled());
    bool saveWindowShown = false;
    QPointer<QTimer> watch = WhenShown<frmSaveGame>([&](frmSaveGame &window) {
        saveWindowShown = true;
        window.Command1->click();
    });

    GameParts::scriptTimers(game()).TimerObject_Timer(2);
    EXPECT_EQ(value("Ticks"), 1);
    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_TRUE(events().TimedEvent->at(1).Enabled()) << "no frame change: the timed events start";
    GameParts::scriptTimers(game()).TimerObject_Timer(2);
    EXPECT_EQ(value("Ticks"), 2);
    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_TRUE(scriptTimers()[2].Enabled()) << "the timer ticks on in the new frame";

    // Whatever the ticks left pending runs now: a save window they asked for
    // would show and be seen.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(saveWindowShown);
    delete watch.data();
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ScriptTimersTest, AMissingProcedureShowsTheScriptErrorAndTheTimerTicksOn) {
    run("LoadControl TimerObject(5)\r\nTimerObject(5).Interval = 60000");
    GameParts::scriptTimers(game()).TimerObject_Timer(5);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().title, UiStrings[UiText::kErrorTitle]);
    EXPECT_TRUE(boxes->last().prompt.contains("Error executing script."))
        << boxes->last().prompt.toStdString();
    EXPECT_TRUE(scriptTimers()[5].Enabled());
    EXPECT_EQ(scriptTimers()[5].Interval(), 60000);
}

TEST_F(ScriptTimersTest, LoadedTimersTickOnceScriptsGiveThemAnInterval) {
    // Element 3 keeps the interval 0 of the template: it never fires.
    run("LoadControl TimerObject(1)\r\nTimerObject(1).Interval = 20\r\nLoadControl TimerObject(3)");
    EXPECT_TRUE(scriptTimers()[3].Enabled());
    EXPECT_EQ(scriptTimers()[3].Interval(), 0);
    EXPECT_TRUE(GameParts::scriptTimers(game()).IsScriptTimerRunning());
    ASSERT_TRUE(pumpUntil([&] { return value("Ticks") >= 2; }));
    EXPECT_EQ(value("Other"), 0);

    // A script that asks for the load window only when no script timer runs.
    bool shown = false;
    QPointer<QTimer> watch = WhenShown<frmLoadGame>([&](frmLoadGame &window) {
        shown = true;
        window.Command1->click();
    });
    game().ShowLoadGameWindow(true);
    EXPECT_FALSE(shown);
    run("TimerObject(1).Enabled = False");
    EXPECT_FALSE(GameParts::scriptTimers(game()).IsScriptTimerRunning());
    game().ShowLoadGameWindow(true);
    EXPECT_TRUE(shown);
    delete watch.data();
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ScriptTimersTest, ATimerMayUnloadItselfInItsOwnTick) {
    run("LoadControl TimerObject(4)\r\nTimerObject(4).Interval = 10");
    ASSERT_TRUE(pumpUntil([&] { return !scriptTimers().exists(4); }));
    EXPECT_EQ(value("Ticks"), 1);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ScriptTimersTest, AHaltedGameStopsEachScriptTimerAtItsTick) {
    run("LoadControl TimerObject(1)\r\nTimerObject(1).Interval = 60000");
    game().EverythingStopped = true;
    GameParts::scriptTimers(game()).TimerObject_Timer(1);
    game().EverythingStopped = false;
    EXPECT_FALSE(scriptTimers()[1].Enabled());
    EXPECT_EQ(value("Ticks"), 0);
}

TEST_F(ScriptTimersTest, ASimulatedClickComesAfterTheScriptAndOnlyForAHotspotThatCanExist) {
    struct Case {
        int hotspot;
        int clicks;
    };
    // The frame has one hotspot; -1 and 0 name none.
    for (const Case &c : {Case{1, 1}, Case{0, 0}, Case{-1, 0}, Case{2, 0}}) {
        SCOPED_TRACE(c.hotspot);
        game().ChangeVariableValue("Clicks", 0, true);
        ASSERT_FALSE(
            game().ExecuteVBScriptAndConsequences("SimulateHotspotClick " + QString::number(c.hotspot)));
        EXPECT_EQ(value("Clicks"), 0) << "not inside the script";
        ASSERT_EQ(clicks().ubound(), 1);
        EXPECT_EQ(clicks()[1].Interval(), 1);
        EXPECT_TRUE(clicks()[1].Enabled());
        EXPECT_EQ(clicks()[1].property("Tag").toString(), QString::number(c.hotspot));
        ASSERT_TRUE(pumpUntil([&] { return clicks().ubound() == 0; }));
        EXPECT_EQ(value("Clicks"), c.clicks);
    }
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ScriptTimersTest, TwoSimulatedClicksInOneScriptClickTwice) {
    ASSERT_FALSE(game().ExecuteVBScriptAndConsequences("SimulateHotspotClick 1 : SimulateHotspotClick 1"));
    EXPECT_EQ(clicks().ubound(), 2);
    ASSERT_TRUE(pumpUntil([&] { return clicks().ubound() == 0; }));
    EXPECT_EQ(value("Clicks"), 2);
    // Variant variables start at 0; each click ran hotspot 1's action.
    EXPECT_EQ(result().toString(), "011");
}

// Links and a runner that record what the timers ask of them.
class RecordingServices final : public ScriptTimers::Links, public ScriptRunner {
public:
    explicit RecordingServices(ScriptRequests &requests) : requests_(requests) {}
    bool ExecuteFrameConsequences() override {
        ++consequences;
        return true;
    }
    void AreaClick(int16_t areaIndex, int16_t button) override { clicks.append({areaIndex, button}); }
    bool ExecuteVBScript(const QString &text, bool resetLastClickPosition) override {
        runs.append(text);
        requestsSeen.append(requests_.sFrameToLoad);
        resetsClickPosition.append(resetLastClickPosition);
        return false;
    }
    bool ExecuteVBScriptAndConsequences(const QString &, bool) override { return false; }
    void ExecuteConsequences() override {}

    QStringList runs;
    QStringList requestsSeen;
    QList<bool> resetsClickPosition;
    int consequences = 0;
    QList<QPair<int, int>> clicks;

private:
    ScriptRequests &requests_;
};

// The timers need no game window: a tick runs its procedure on the runner
// they are handed, with the requests cleared first, then the frame requests;
// a simulated click reaches the hotspots through their links, once.
TEST(ScriptTimersAloneTest, TicksAndClicksReachTheServicesTheTimersAreHanded) {
    QWidget window;
    GameWindowState state;
    ScriptRequests requests;
    RecordingServices services(requests);
    auto *templateTimer = new forms::Timer(&window);
    forms::ControlArray<forms::Timer> timerObject(templateTimer);
    ScriptTimers timers(services, window, state, services, requests, timerObject);

    requests.sFrameToLoad = QStringLiteral("Left over");
    timers.TimerObject_Timer(1);
    EXPECT_EQ(services.runs, QStringList({"TimerObject1"}));
    EXPECT_EQ(services.requestsSeen, QStringList({""}));
    EXPECT_EQ(services.resetsClickPosition, QList<bool>({true}));
    EXPECT_EQ(services.consequences, 1);

    timers.SimulateHotspotClick(3);
    timers.SimulateHotspotClick(0);
    ASSERT_EQ(timers.timerSimulateHotspotClick->ubound(), 2);
    EXPECT_TRUE(timers.timerSimulateHotspotClick->at(1).Enabled());
    timers.timerSimulateHotspotClick_Timer(1);
    timers.timerSimulateHotspotClick_Timer(2);
    // Hotspots count from 1: the click on 0 clicks nothing; both timers are
    // gone after their one tick.
    EXPECT_EQ(services.clicks, (QList<QPair<int, int>>{{3, forms::vbLeftButton}}));
    EXPECT_EQ(timers.timerSimulateHotspotClick->find(1), nullptr);
    EXPECT_EQ(timers.timerSimulateHotspotClick->find(2), nullptr);

    // A halted game stops a ticking script timer without running it.
    forms::Timer &ticking = timerObject.load(1);
    ticking.setInterval(100);
    ticking.setEnabled(true);
    state.EverythingStopped = true;
    timers.TimerObject_Timer(1);
    EXPECT_FALSE(ticking.Enabled());
    EXPECT_EQ(services.runs.size(), 1);
    EXPECT_EQ(state.RunningHandlers.Count(), 0);
}

} // namespace
