/*
 * Drives the sound channels of a running game against fake players that log their calls, so tests
 * can check file, play state, volume and call order. Tests fill channel records and start them
 * with StartFrameSounds, or open a frame whose files carry the sound settings. Fades then advance
 * through AudioFadeStep, called with a fraction or reached through the timer handlers. Channels
 * and players are separate: a cross-fade can give a channel another player, so results are looked
 * up by player and the mapping is checked as well. Tests reset players and channels before each
 * case, because the cases share one game.
 */
#include "EngineTestGame.h"

#include "automation/VbError.h"
#include "core/ChannelPlayers.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/FakeSoundPlayer.h"

#include <QFileInfo>

using fixture::Value;
using fixture::Values;

namespace {

// Player volumes in hundredths of a decibel for the levels the cases use:
// (level - 10) x 400.
constexpr int kLevel10 = 0;
constexpr int kLevel8 = -800;
constexpr int kLevel6 = -1600;
constexpr int kLevel5 = -2000;
constexpr int kLevel4 = -2400;
// A rise from 0 to level 6 after a quarter of the fade: (1.5 - 10) x 400.
constexpr int kLevelOneAndAHalf = -3400;
// Level 0, where a sound that fades in begins.
constexpr int kSilentLevel = -4000;

constexpr int kStopped = 0;
constexpr int kPlaying = 2;

// One channel's order, copied field by field into its SoundChannelRecord by writeEntry. Volumes
// are levels from 0 to 10 here, not player units.
struct Entry {
    int channel;
    // In the cases below 0 plays the file, 3 stops the channel and then plays a file if one is
    // named, and 4 only moves the volume.
    int16_t mode;
    bool fade;
    double startVolume;
    double volume;
    const char *file;
    // When true, a file that some player is already playing is left alone; when false it is
    // started again from the channel's own player.
    bool keepIfPlaying = true;
};

// Volume is in player units, so a level has to be converted before it is written here.
struct ExpectedPlayer {
    int player;
    const char *file; // the file's name, without its folder
    int state;
    int volume;
};

struct Scenario {
    const char *name;
    std::vector<std::pair<int, const char *>> playing; // player, file before the entries
    std::vector<Entry> entries;
    // Each value is the position within the whole fade, not a step added to the last one: 0.25
    // followed by 1 means a quarter and then the end.
    std::vector<double> fadeSteps; // fractions applied after the entries start
    std::vector<ExpectedPlayer> expected;
    std::vector<int> channelPlayers; // the player of channels 1 to 7 afterwards; empty = i -> i
};

class SoundChannelsTest : public EngineTest {
protected:
    // The players are fakes, so a few bytes per file are enough; the files only have to exist.
    // gone.wav is not among them, and the missing-file scenario depends on that.
    void SetUp() override {
        EngineTest::SetUp();
        for (const char *name : {"a.wav", "b.wav", "c.wav", "m1.mid", "m2.mid", "x1.wav", "x2.wav", "x3.wav",
                                 "x4.wav", "x5.wav", "x6.wav", "x7.wav"})
            builder->writeBytes(QStringLiteral("Areas\\") + name, "RIFF");
    }

    SoundChannelPlayers &sound() { return GameParts::soundPlayers(game()); }

    // Fresh players 1 to 7 and channels as a new game has them.
    void freshChannels() {
        // Setting up a player logs calls of its own, so the log is cleared afterwards and holds
        // only what the test causes.
        for (int i = 1; i <= 7; ++i) {
            game().InitializeMediaPlayerControl(i);
            player(i).clearCalls();
        }
        sound().SoundChannels = InitialSoundChannels();
    }

    // Setting the file name is enough to make the player count as playing. The log is cleared so
    // that this preparation does not appear among the calls under test.
    void startPlaying(int p, const char *file) {
        player(p).setFileName(builder->path(QStringLiteral("Areas\\") + file));
        player(p).clearCalls();
    }

    // Leaves bLoop as it is; a test that needs a loop sets it after this call.
    void writeEntry(const Entry &e) {
        SoundChannelRecord &channel = sound().SoundChannels[e.channel];
        channel.iMode = e.mode;
        channel.bFade = e.fade;
        channel.dStartVolume = e.startVolume;
        channel.dVolume = e.volume;
        channel.sSoundFile = e.file;
        channel.bKeepIfPlaying = e.keepIfPlaying;
    }

    static QString nameOf(const QString &path) { return QFileInfo(path).fileName(); }

    // A player's calls with each file name cut to its last part.
    QStringList shortCalls(int p) {
        // Works on a copy, so the player's own log keeps the full paths. The prefix "FileName="
        // has nine characters, and a call that clears the file stays "FileName=".
        QStringList calls = player(p).calls();
        for (QString &call : calls)
            if (call.startsWith("FileName=")) call = "FileName=" + nameOf(call.mid(9));
        return calls;
    }

    std::vector<int> channelPlayers() {
        std::vector<int> players;
        for (int i = 1; i <= 7; ++i)
            players.push_back(sound().SoundChannels[i].iPlayer);
        return players;
    }
};

TEST_F(SoundChannelsTest, EntriesPlayFadeAndSwapPlayersAsTheyAsk) {
    // The mapping of a new game, expected wherever no cross-fade moves a channel to another
    // player.
    const std::vector<int> identity = {1, 2, 3, 4, 5, 6, 7};
    // In the first scenario the new file rises from 0 to 6 and the old one falls from 8 to 0. At
    // 0.25 that gives 6 x 0.25 = 1.5 and 8 x 0.75 = 6. The last step stops the old player without
    // setting its volume again, so a stopped player keeps the level of the step before.
    const Scenario scenarios[] = {
        {"a cross-fade starts the new file silent on the first free player and swaps players",
         {{1, "a.wav"}},
         {{1, 0, true, 8, 6, "b.wav"}},
         {0.25},
         {{2, "b.wav", kPlaying, kLevelOneAndAHalf}, {1, "a.wav", kPlaying, kLevel6}},
         {2, 1, 3, 4, 5, 6, 7}},
        {"at its end the cross-fade stops the old player",
         {{1, "a.wav"}},
         {{1, 0, true, 8, 6, "b.wav"}},
         {0.25, 1},
         {{2, "b.wav", kPlaying, kLevel6}, {1, "a.wav", kStopped, kLevel6}},
         {2, 1, 3, 4, 5, 6, 7}},
        {"a frame entry leaves a file that another player plays",
         {{3, "a.wav"}},
         {{1, 0, false, 10, 10, "a.wav"}},
         {},
         {{3, "a.wav", kPlaying, kLevel10}, {1, "", kStopped, kLevel10}},
         identity},
        {"a faded frame entry leaves it too, without a cross-fade",
         {{3, "a.wav"}},
         {{1, 0, true, 10, 10, "a.wav"}},
         {0.5},
         {{3, "a.wav", kPlaying, kLevel10}, {1, "", kStopped, kLevel10}},
         identity},
        {"an action entry restarts the file at once",
         {{1, "a.wav"}},
         {{1, 0, false, 10, 8, "a.wav", false}},
         {},
         {{1, "a.wav", kPlaying, kLevel8}},
         identity},
        {"with seven players busy the new file replaces the old one and rises from silence",
         {{1, "x1.wav"},
          {2, "x2.wav"},
          {3, "x3.wav"},
          {4, "x4.wav"},
          {5, "x5.wav"},
          {6, "x6.wav"},
          {7, "x7.wav"}},
         {{1, 0, true, 10, 10, "b.wav"}},
         {0.5},
         {{1, "b.wav", kPlaying, kLevel5},
          {2, "x2.wav", kPlaying, kLevel10},
          {7, "x7.wav", kPlaying, kLevel10}},
         identity},
        {"a faded stop falls from the start volume",
         {{1, "a.wav"}},
         {{1, 3, true, 8, 8, ""}},
         {0.5},
         {{1, "a.wav", kPlaying, kLevel4}},
         identity},
        {"and stops the sound at its end",
         {{1, "a.wav"}},
         {{1, 3, true, 8, 8, ""}},
         {0.5, 1},
         {{1, "a.wav", kStopped, kLevel4}},
         identity},
        {"a stop without fade stops at once",
         {{1, "a.wav"}},
         {{1, 3, false, 8, 8, ""}},
         {},
         {{1, "a.wav", kStopped, kLevel10}},
         identity},
        {"a volume glide moves from the start volume to the new one",
         {{1, "a.wav"}},
         {{1, 4, true, 4, 8, ""}},
         {0.5},
         {{1, "a.wav", kPlaying, kLevel6}},
         identity},
        {"and ends on the new volume",
         {{1, "a.wav"}},
         {{1, 4, true, 4, 8, ""}},
         {0.5, 1},
         {{1, "a.wav", kPlaying, kLevel8}},
         identity},
        {"a MIDI file stops the other MIDI file and leaves wave files",
         {{2, "m1.mid"}, {3, "a.wav"}},
         {{1, 0, false, 10, 10, "m2.mid"}},
         {},
         {{1, "m2.mid", kPlaying, kLevel10},
          {2, "m1.mid", kStopped, kLevel10},
          {3, "a.wav", kPlaying, kLevel10}},
         identity},
        {"a cross-fade passes over the free player of a later channel with its own entry",
         {{1, "a.wav"}},
         {{1, 0, true, 10, 10, "b.wav"}, {2, 0, false, 10, 10, "c.wav"}},
         {0.5, 1},
         {{2, "c.wav", kPlaying, kLevel10},
          {3, "b.wav", kPlaying, kLevel10},
          {1, "a.wav", kStopped, kLevel5}},
         {3, 2, 1, 4, 5, 6, 7}},
        {"a faded entry that stops and plays keeps its new sound at the end",
         {{1, "a.wav"}},
         {{1, 3, true, 10, 10, "b.wav"}},
         {0.5, 1},
         {{2, "b.wav", kPlaying, kLevel10}, {1, "a.wav", kStopped, kLevel5}},
         {2, 1, 3, 4, 5, 6, 7}},
        {"a missing file is dropped and the rest of the entry still applies",
         {{1, "a.wav"}},
         {{1, 3, true, 10, 10, "gone.wav"}},
         {1},
         {{1, "a.wav", kStopped, kLevel10}},
         identity},
    };
    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        // All scenarios run in one game, so players, files and swapped channels of the one before
        // must be cleared first.
        freshChannels();
        for (const auto &[p, file] : s.playing)
            startPlaying(p, file);
        // All entries are written before any is started. A cross-fade on channel 1 can then see
        // that channel 2 has an entry of its own, leave player 2 to it and take player 3.
        for (const Entry &e : s.entries)
            writeEntry(e);
        sound().StartFrameSounds();
        for (double fraction : s.fadeSteps)
            sound().AudioFadeStep(fraction);
        // Only the players a scenario lists are checked; the others may be in any state.
        for (const ExpectedPlayer &e : s.expected) {
            SCOPED_TRACE(e.player);
            EXPECT_EQ(nameOf(player(e.player).fileName()), e.file);
            EXPECT_EQ(player(e.player).playState(), e.state);
            EXPECT_EQ(player(e.player).volume(), e.volume);
        }
        EXPECT_EQ(channelPlayers(), s.channelPlayers);
        // A fade that has reached its end leaves no orders behind. A leftover mode, file or
        // previous player would be acted on again by the next start.
        if (!s.fadeSteps.empty() && s.fadeSteps.back() >= 1) {
            for (int i = 1; i <= 7; ++i) {
                EXPECT_EQ(sound().SoundChannels[i].iMode, 0);
                EXPECT_EQ(sound().SoundChannels[i].sSoundFile, "");
                EXPECT_EQ(sound().SoundChannels[i].iPreviousPlayer, 0);
                EXPECT_FALSE(sound().SoundChannels[i].bFade);
            }
        }
    }
}

// The lists are compared whole, so order counts: the player is stopped and emptied before the
// repeat count and the new file are set, and the volume comes last. A play count of 0 repeats
// without end, 1 plays once. With a fade the first volume is that of level 0, whatever level the
// entry asks for.
TEST_F(SoundChannelsTest, AChannelFileIsLoadedStoppedFirstAndAtItsVolume) {
    struct Case {
        bool loop;
        bool fade;
        QStringList calls;
    } cases[] = {
        {true, false, {"Stop", "FileName=", "PlayCount=0", "FileName=b.wav", "Volume=-800"}},
        {false, false, {"Stop", "FileName=", "PlayCount=1", "FileName=b.wav", "Volume=-800"}},
        {false, true, {"Stop", "FileName=", "PlayCount=1", "FileName=b.wav", "Volume=-4000"}},
    };
    for (const Case &c : cases) {
        freshChannels();
        player(1).clearCalls();
        writeEntry({1, 0, c.fade, 8, 8, "b.wav", false});
        // Must follow writeEntry and come before StartFrameSounds, which reads it.
        sound().SoundChannels[1].bLoop = c.loop;
        sound().StartFrameSounds();
        EXPECT_EQ(shortCalls(1), c.calls);
    }
}

TEST_F(SoundChannelsTest, APlayerThatRefusesTheRepeatCountIsCreatedAgain) {
    freshChannels();
    // Kept only to compare addresses later. The player may be gone after StartFrameSounds, so it
    // must not be used through this pointer then.
    media::FakeSoundPlayer *refusing = &player(1);
    refusing->setRefusePlayCount(true);
    writeEntry({1, 0, false, 10, 10, "b.wav", false});
    sound().SoundChannels[1].bLoop = true;
    sound().StartFrameSounds();
    EXPECT_NE(&player(1), refusing);
    // The log belongs to the new player: it begins with that player's setup and has no Stop or
    // emptied file name, which went to the old one.
    EXPECT_EQ(shortCalls(1),
              (QStringList{"EnableContextMenu=False", "PlayCount=0", "FileName=b.wav", "Volume=0"}));
}

TEST_F(SoundChannelsTest, AChannelFileThePlayerCannotPlayCostsOnlyItsOwnSound) {
    freshChannels();
    // Only player 1 refuses; the entry on channel 2 shows that the loop over the channels goes on
    // after the error.
    player(1).setRefuseFiles(automation::errc::kInvalidFileFormat);
    writeEntry({1, 0, false, 10, 10, "a.wav", false});
    writeEntry({2, 0, false, 10, 8, "b.wav", false});
    sound().StartFrameSounds();
    // The sentence begins with a space, and the path appears twice: once from the channel code and
    // once inside the player's own error text.
    EXPECT_EQ(errorSentences(),
              QStringList{" Unable to play the sound. File '" + builder->path("Areas/a.wav") +
                          "': Cannot play the media file \"" + builder->path("Areas/a.wav") + "\"."});
    EXPECT_EQ(player(1).playState(), kStopped);
    EXPECT_EQ(nameOf(player(2).fileName()), "b.wav");
    EXPECT_EQ(player(2).volume(), kLevel8);
    // The file is dropped from the record, so the failed sound is not tried again later.
    EXPECT_EQ(sound().SoundChannels[1].sSoundFile, "");
}

// The first tick only notes the time, so the volume is still silent after it. With a duration of 2
// and ticks at 100, 101 and 102 the fractions are 0, 0.5 and 1, which gives levels 0, 5 and 10.
// After midnight the time is smaller than the noted start, and the fade ends instead of waiting
// for a time that will not come.
TEST_F(SoundChannelsTest, TheFadeClockStartsOnTheFirstTickAndEndsTheFadeOnTime) {
    struct Case {
        const char *name;
        double duration;
        std::vector<double> tickTimes;
        std::vector<int> volumes; // of the fading player after each tick
        std::vector<bool> timerOn;
    } cases[] = {
        {"a fade of two seconds", 2, {100, 101, 102}, {kSilentLevel, kLevel5, kLevel10}, {true, true, false}},
        {"a duration of 0 ends at the second tick", 0, {100, 100}, {kSilentLevel, kLevel10}, {true, false}},
        {"a clock that passed midnight ends the fade",
         10,
         {86399, 1},
         {kSilentLevel, kLevel10},
         {true, false}},
    };
    // Saved because the clock is replaced for every case and must be put back at the end.
    const std::function<double()> realClock = sound().TimeOfDay;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshChannels();
        writeEntry({1, 0, true, 10, 10, "b.wav", false});
        sound().AudioFadeDuration = c.duration;
        double now = 0;
        // Refers to a local of this pass, so the clock must not be read through it once the loop
        // has ended.
        sound().TimeOfDay = [&now] { return now; };
        sound().StartFrameSounds();
        // Switched on by hand, so that the handler can be seen to leave it on during the fade and
        // switch it off at the end.
        game().TimerAudioFade->setEnabled(true);
        for (size_t t = 0; t < c.tickTimes.size(); ++t) {
            now = c.tickTimes[t];
            // Calls the tick handler directly; the time comes from now, so no real time has to
            // pass.
            GameParts::TimerAudioFade_Timer(game());
            EXPECT_EQ(player(1).volume(), c.volumes[t]) << "tick " << t;
            EXPECT_EQ(game().TimerAudioFade->Enabled(), c.timerOn[t]) << "tick " << t;
        }
        EXPECT_FALSE(sound().SoundChannels[1].bFade);
    }
    // Puts the real clock back, since the replacement refers to a variable that no longer exists.
    sound().TimeOfDay = realClock;
}

// The last three levels are exact in binary, so the products are true halves: -12.5 becomes -12
// but -37.5 becomes -38. Cutting off the fraction would give -37, and rounding halves away from
// zero would give -13.
TEST(ToPlayerVolumeTest, LevelsBecomeHundredthsOfADecibelRoundedHalfToEven) {
    struct Case {
        double level;
        int volume;
    } cases[] = {
        {10, 0},
        {8, -800},
        {7, -1200},
        {0, -4000},
        {5.5, -1800},
        // (level - 10) x 400 exactly halfway between two integers
        {9.96875, -12},   // -12.5
        {9.90625, -38},   // -37.5
        {0.03125, -3988}, // -3987.5
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToPlayerVolume(c.level), c.volume) << c.level;
}

// The older sound block: 22 unused values, then per channel an unused value,
// the stop flag, the play flag, the file and the loop value.
Values OldSoundBlock(const std::vector<Values> &entries) {
    Values values(22, Value(0));
    // Entries are joined without padding or a count, so a short entry at the end makes a file that
    // breaks off in the middle of a channel.
    for (const Values &entry : entries)
        values.insert(values.end(), entry.begin(), entry.end());
    return values;
}

TEST_F(SoundChannelsTest, AFramesOlderSoundFilePlaysItsChannelsUntilItEnds) {
    writeColourFrame("Old");
    // Only two entries: the file ends after channel 2, and the remaining channels must be left
    // alone. The loop value true becomes a play count of 0, the value 0 a play count of 1.
    builder->writeValues("Frames\\Old.chn",
                         OldSoundBlock({{0, false, true, "a.wav", true}, {0, false, true, "b.wav", 0}}));
    freshChannels();
    startPlaying(3, "c.wav");
    game().OpenFrame("Old", false, 0, 0);
    // The older block has no volume, so each sound gets -800, which is level 8. Here the file is
    // set before the repeat count, unlike for channel records.
    EXPECT_EQ(shortCalls(1), (QStringList{"Stop", "FileName=a.wav", "PlayCount=0", "Volume=-800", "Play"}));
    EXPECT_EQ(shortCalls(2), (QStringList{"Stop", "FileName=b.wav", "PlayCount=1", "Volume=-800", "Play"}));
    // Player 3 was playing c.wav before the frame opened; no call at all means it plays on
    // undisturbed.
    EXPECT_TRUE(player(3).calls().isEmpty());
    // Running out of values between two entries is the normal end of the file and reports nothing.
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(SoundChannelsTest, TheOlderSoundBlockStopsChannelsAndReportsATruncatedFile) {
    struct Case {
        const char *name;
        Values block;
        QStringList channel1Calls;
        QStringList sentences;
    } cases[] = {
        {"a stop flag stops the channel", OldSoundBlock({{0, true, false, "", 0}}), {"Stop"}, {}},
        {"False as the loop value plays once",
         OldSoundBlock({{0, false, true, "a.wav", false}}),
         {"Stop", "FileName=a.wav", "PlayCount=1", "Volume=-800", "Play"},
         {}},
        {"an entry cut short",
         OldSoundBlock({{0, false, true}}),
         {},
         {" Unable to load old sound system information."}},
    };
    writeColourFrame("Old");
    // The cut entry has three of its five values. Its play flag is set, yet player 1 gets no call,
    // because the entry is acted on only once it has been read whole.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        builder->writeValues("Frames\\Old.chn", c.block);
        freshChannels();
        // Message boxes are collected across the passes, so those of the case before must go
        // first.
        boxes->clear();
        game().OpenFrame("Old", false, 0, 0);
        EXPECT_EQ(shortCalls(1), c.channel1Calls);
        EXPECT_EQ(errorSentences(), c.sentences);
        // A damaged sound file costs only the sounds; the frame itself still opens.
        EXPECT_EQ(game().CurrentFrameName, "Old");
    }
}

TEST_F(SoundChannelsTest, AFrameThatStopsAllSoundsSkipsItsOlderSoundFile) {
    fixture::FrameFile frame;
    frame.BackgroundKind = fixture::variant(0);
    frame.Background = fixture::variant("0");
    frame.groups = fixture::kFrameSoundsGroup;
    frame.StopAllSounds = true;
    builder->writeFrame("Quiet", frame);
    // The entry would play a.wav on channel 1 if the file were read, so an empty log for player 1
    // shows that it was skipped.
    builder->writeValues("Frames\\Quiet.chn", OldSoundBlock({{0, false, true, "a.wav", 0}}));
    freshChannels();
    // Two players with a gap between them, to show that the stop reaches every playing player and
    // not just the first.
    startPlaying(2, "x2.wav");
    startPlaying(4, "b.wav");
    game().OpenFrame("Quiet", false, 0, 0);
    EXPECT_EQ(player(2).playState(), kStopped);
    EXPECT_EQ(player(4).playState(), kStopped);
    EXPECT_TRUE(player(1).calls().isEmpty());
}

void writeFadingMusicFrame(fixture::GameFolderBuilder &builder) {
    fixture::FrameFile frame;
    frame.BackgroundKind = fixture::variant(0);
    frame.Background = fixture::variant("0");
    frame.groups = fixture::kFrameChannelsGroup;
    // Stored in milliseconds; the game keeps the duration as 1.5 seconds.
    frame.SoundFadeDuration = fixture::variant(1500);
    // A looping, fading entry at level 9, which ends at (9 - 10) x 400 = -400.
    frame.addChannelEntry({0, true, true, 9, "b.wav"}); // channel 1
    builder.writeFrame("Music", frame);
}

TEST_F(SoundChannelsTest, AFramesChannelEntriesStartWithTheFrameAndFadeOnTheTimer) {
    writeFadingMusicFrame(*builder);
    freshChannels();
    game().OpenFrame("Music", false, 0, 0);
    EXPECT_EQ(nameOf(player(1).fileName()), "b.wav");
    // Opening the frame starts the sound at level 0; it stays silent until the fade timer ticks.
    EXPECT_EQ(player(1).volume(), kSilentLevel);
    EXPECT_EQ(player(1).playCount(), 0);
    EXPECT_TRUE(game().TimerAudioFade->Enabled());
    EXPECT_EQ(sound().AudioFadeDuration, 1.5);
    EXPECT_TRUE(sound().SoundChannels[1].bFade);
    // Jumps to the end of the fade. The step itself switches the timer off, as no tick handler
    // runs here.
    sound().AudioFadeStep(1);
    EXPECT_EQ(player(1).volume(), -400);
    EXPECT_FALSE(game().TimerAudioFade->Enabled());
}

// A tick of the frame timer finishes every running fade at once, whatever
// the timer then does.
TEST_F(SoundChannelsTest, AFrameTimerTickFinishesTheFadesAtOnce) {
    writeFadingMusicFrame(*builder);
    freshChannels();
    game().OpenFrame("Music", false, 0, 0);
    // Makes sure a fade is really running; otherwise the checks below would say nothing about
    // ending one.
    ASSERT_TRUE(game().TimerAudioFade->Enabled());
    // No tick of the fade timer has run, so the full volume checked next can only come from this
    // handler.
    GameParts::Timer1_Timer(game());
    EXPECT_EQ(player(1).volume(), -400);
    EXPECT_FALSE(game().TimerAudioFade->Enabled());
}

} // namespace
