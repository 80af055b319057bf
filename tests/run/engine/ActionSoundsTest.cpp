// Actions play the sound channels and change frames with transitions: their
// channel entries, the older per-hotspot sound block and the transition of a
// frame change, seen on the players and the screen.
#include "ActionFixtures.h"
#include "EngineTestGame.h"
#include "ManualClock.h"

#include "core/ChannelPlayers.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/FakeSoundPlayer.h"
#include "presentation/FrameTransitions.h"

#include <QFileInfo>

#include <chrono>

using fixture::ActionRecordValues;
using fixture::Value;
using fixture::Values;

namespace {

// Checks on the fake players and the screen what an action does to sound and to the picture during
// a frame change. SetUp writes two sound files and the frames Room, in red, and Hall, in blue, and
// opens Room. A test writes the record, and for the older format also a sound file of the frame,
// runs hotspot 1 and reads the players' file, volume and state. The transition test drives the
// clock by hand, so it does not depend on real time.
class ActionSoundsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        builder->writeBytes("Areas\\a.wav", "RIFF");
        builder->writeBytes("Areas\\b.wav", "RIFF");
        writeColourFrame("Room", 0x0000FF);
        writeColourFrame("Hall", 0xFF0000);
        writeHotspots("Room", {Hotspot{}, Hotspot{}});
        game().OpenFrame("Room", false, 0, 0);
        // Opening Room may already have used the players, so their recorded calls are cleared
        // before the action.
        for (int i = 1; i <= 7; ++i)
            player(i).clearCalls();
    }

    // Drops the folder, so that names compare the same wherever the fixture game lies.
    static QString nameOf(const QString &path) { return QFileInfo(path).fileName(); }
};

TEST_F(ActionSoundsTest, AnActionRestartsAChannelFileThatPlaysAndFadesItOnTheTimer) {
    // Puts a.wav on player 1 beforehand, so the action meets its own file already in use and has
    // to move to player 2.
    player(1).setFileName(builder->path("Areas/a.wav"));
    player(1).clearCalls();
    ActionRecordValues record;
    record.fadeMs = 1000;
    record.channelEntries = {{0, true, false, 8, "a.wav"}};
    fixture::writeHotspotActions(*builder, "Room", {record});
    // Off beforehand, so finding it enabled later shows that the action started the fade.
    game().TimerAudioFade->setEnabled(false);
    game().MakeActionAndConsequences(1, 0, false);
    // The player plays: the same file starts again on a free player, silent,
    // and the channels swap players.
    EXPECT_EQ(GameParts::soundPlayers(game()).SoundChannels[1].iPlayer, 2);
    EXPECT_EQ(nameOf(player(2).fileName()), "a.wav");
    EXPECT_EQ(player(2).volume(), -4000);
    // The record gives the fade in milliseconds and the duration is held in seconds: 1000 becomes
    // 1.0.
    EXPECT_EQ(GameParts::soundPlayers(game()).AudioFadeDuration, 1.0);
    EXPECT_TRUE(game().TimerAudioFade->Enabled());
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ActionSoundsTest, AHotspotsOlderSoundBlockPlaysWhenItIsClicked) {
    // The second value tells the blocks apart, 2 here and 1 in the next. The block for hotspot 1
    // is written last, so it must be found by its number and not by its place.
    Values other = {0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    Values mine = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (Values *record : {&other, &mine}) {
        for (int v = 0; v < 22; ++v)
            record->push_back(0);
    }
    for (const Value &v : Values{0, false, true, "b.wav", 0})
        other.push_back(v);
    for (const Value &v : Values{0, false, true, "a.wav", true})
        mine.push_back(v);
    builder->writeRecords("FramesData\\Room.fm5", {other, mine});
    // The action record is empty, so the sound can only come from the .fm5 block.
    fixture::writeHotspotActions(*builder, "Room", {ActionRecordValues{}});
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(nameOf(player(1).fileName()), "a.wav");
    EXPECT_EQ(player(1).playCount(), 0);
    EXPECT_EQ(player(1).volume(), -800);
    EXPECT_EQ(player(1).playState(), 2);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ActionSoundsTest, AnActionsFrameChangeRunsItsTransition) {
    using namespace std::chrono_literals;
    ActionRecordValues record;
    record.goToFrameOn = 1;
    record.frameToGoTo = "Hall";
    record.withTransition = 1;
    record.transitionMs = 1000;
    record.transitionNumber = 3;
    fixture::writeHotspotActions(*builder, "Room", {record});
    // The transition's reads of the clock: its start, then passes at 0, 0.5
    // and 2 seconds.
    const std::vector<std::chrono::milliseconds> times = {0ms, 0ms, 500ms, 2000ms};
    size_t reads = 0;
    QColor halfway;
    FrameTransitions &transitions = GameParts::transitions(game());
    ManualClock clock;
    sys::Clock::Duration started{};
    // Runs on every reading of the clock and sets the time that reading will give. Readings
    // outside a transition are ignored; the first one inside fixes the start from which the
    // planned times count.
    clock.onEveryReading([&] {
        if (!game().TransitionRunning) return;
        // The read before the last pass sees the strip halfway: old on the
        // left, new on the right.
        if (reads == 3)
            halfway = game()
                          .grab(QRect(game().PictureBox->mapTo(&game(), QPoint(480, 240)), QSize(1, 1)))
                          .toImage()
                          .pixelColor(0, 0);
        if (reads == 0) started = clock.now();
        // Readings past the list leave the clock at 2 seconds, beyond the transition's 1 second,
        // so it can still end.
        if (reads < times.size()) clock.advanceTo(started + times[reads]);
        ++reads;
    });
    game().show();
    game().MakeActionAndConsequences(1, 0, false);
    // The hook uses this test's local variables and counts readings, so it is taken off before the
    // checks.
    clock.onEveryReading({});
    EXPECT_EQ(game().CurrentFrameName, "Hall");
    EXPECT_EQ(reads, 4u);
    // At 500 of 1000 ms the edge is in the middle of the 640 pixels, at 320. The sampled point at
    // 480 lies right of it and already shows Hall's blue.
    EXPECT_EQ(halfway, QColor(0, 0, 255));
    EXPECT_TRUE(transitions.picStart->isHidden());
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

} // namespace
