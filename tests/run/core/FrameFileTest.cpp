/*
 * Checks ReadFrameFile against frame files put together from groups of values. A test joins kBase
 * with the groups it needs, and read() writes them to a file and reads that back. Results show up
 * in two places: the returned FrameFileValues, and the sound channels, fade duration and timer
 * transition that the fixture passes in and the reader may change. SetUp gives this shared state
 * recognisable values, so a test can tell what a file overwrote from what it left alone.
 */
#include "core/FrameFile.h"
#include "ErrorNumber.h"
#include "GameFolderBuilder.h"
#include "automation/VbError.h"

#include <gtest/gtest.h>

using fixture::Value;
using fixture::Values;

namespace {

Values Join(std::initializer_list<Values> groups) {
    Values all;
    for (const Values &group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// The ten values that a frame file must have. Tests rely on the positions: index 5 is the
// frame-timer switch.
const Values kBase = {1, "hall.jpg", false, true, "theme.mid", true, 2.5, "Next", "", 0};
const Values kGroupA = {true, false, "door.wav"};
const Values kGroupB = {0, 0, 0, false, true, 10, 20, 300, 200};
const Values kGroupC = {false};
// Whether the frame timer uses a transition, and its duration; group E adds the transition's
// number.
const Values kGroupD = {true, 1500};
const Values kGroupE = {4};
const Values kGroupF = {true, "MsgBox |hi|"};
// Every group before the sound channels' entries.
const Values kBeforeChannels = Join({kBase, kGroupA, kGroupB, kGroupC, kGroupD, kGroupE, kGroupF});
// k is the number of values per entry and n the number of entries. Neither is checked against the
// entries given, so a mismatch makes the reader take the values behind them for something else.
// The fade duration is a Value so that a test can write it as text.
Values GroupG(int k, int n, std::initializer_list<Values> entries, Value fade = 2000) {
    Values g = {0, 0, 0, 0, 0, 0, fade, 0, k, n};
    for (const Values &entry : entries)
        g.insert(g.end(), entry.begin(), entry.end());
    return g;
}

class FrameFileTest : public ::testing::Test {
public:
    // Also called by a test between its cases, so it has to reset everything that a read can
    // change.
    void SetUp() override {
        SoundChannels = SoundChannelArray{};
        for (int16_t i = 1; i <= 7; ++i)
            SoundChannels[i].iPlayer = i;
        AudioFadeDuration = 9;
        // 777 and 7 differ from the 1500 and 4 in groups D and E, which shows whether a file
        // replaced them.
        TimerTransition = {true, 777, 7};
    }
    FrameFileValues read(const Values &values) {
        builder.writeValues("Frames\\F.fme", values);
        return ReadFrameFile(builder.path("Frames\\F.fme"),
                             {SoundChannels, AudioFadeDuration, TimerTransition});
    }
    fixture::GameFolderBuilder builder;
    // What an earlier frame and action left.
    SoundChannelArray SoundChannels;
    double AudioFadeDuration = 0;
    FrameTimerTransition TimerTransition;
};

TEST_F(FrameFileTest, TenValuesKeepEveryDefaultAndTheEarlierTimerTransition) {
    const FrameFileValues f = read(kBase);
    EXPECT_EQ(f.BackgroundKind.toInt16(), 1);
    EXPECT_EQ(f.Background.toString(), "hall.jpg");
    EXPECT_TRUE(f.StopMusic);
    EXPECT_EQ(f.Music, "theme.mid");
    EXPECT_TRUE(f.FrameTimerOn);
    EXPECT_DOUBLE_EQ(f.FrameTimerDelay.toDouble(), 2.5);
    EXPECT_EQ(f.FrameTimerTarget, "Next");
    // On by default, since the value that can turn it off lies beyond the first ten.
    EXPECT_TRUE(f.MusicLoops);
    EXPECT_EQ(f.EntrySound, "");
    EXPECT_FALSE(f.RunScript);
    EXPECT_EQ(f.ChannelEntryCount, 0);
    EXPECT_TRUE(TimerTransition.FrameTimerUsesTransition);
    EXPECT_EQ(TimerTransition.FrameTimerTransitionDuration, 777);
    EXPECT_EQ(TimerTransition.FrameTimerTransitionNumber, 7);
}

TEST_F(FrameFileTest, GroupsDAndEGoToTheTimerGlobalsOnlyWhenPresent) {
    struct Case {
        Values file;
        bool uses;
        int duration;
        // The second case replaces the duration but keeps the earlier number 7, because each group
        // updates only its own part.
        int number;
    } cases[] = {
        {Join({kBase, kGroupA, kGroupB, kGroupC}), true, 777, 7},
        {Join({kBase, kGroupA, kGroupB, kGroupC, kGroupD}), true, 1500, 7},
        {Join({kBase, kGroupA, kGroupB, kGroupC, kGroupD, kGroupE}), true, 1500, 4},
    };
    for (const Case &c : cases) {
        SetUp();
        const FrameFileValues f = read(c.file);
        EXPECT_FALSE(f.MusicLoops);
        EXPECT_EQ(f.EntrySound, "door.wav");
        EXPECT_TRUE(f.VideoOwnSizeAt);
        EXPECT_EQ(f.VideoHeight, 200);
        EXPECT_EQ(TimerTransition.FrameTimerUsesTransition, c.uses);
        EXPECT_EQ(TimerTransition.FrameTimerTransitionDuration, c.duration);
        EXPECT_EQ(TimerTransition.FrameTimerTransitionNumber, c.number);
    }
}

TEST_F(FrameFileTest, ScriptAndPluginActionsGetTheirQuotesBack) {
    const Values tail = {true, QString("Go ") + QChar(254) + "A" + QChar(254) + " ~B~"};
    const FrameFileValues f = read(Join({kBeforeChannels, GroupG(5, 0, {}), tail}));
    EXPECT_TRUE(f.RunScript);
    // A bar becomes one quote in the script, while character 254 and the tilde each become two in
    // the plug-in actions.
    EXPECT_EQ(f.Script, "MsgBox \"hi\"");
    EXPECT_TRUE(f.VideoFirst);
    EXPECT_EQ(f.PluginActions, "Go \"\"A\"\" \"\"B\"\"");
}

TEST_F(FrameFileTest, MoreThanFiveValuesPerEntryStopsAfterTheCounts) {
    const FrameFileValues f =
        read(Join({kBeforeChannels, GroupG(6, 1, {{2, true, true, 5, "a.wav", 0}}), {true, "x"}}));
    EXPECT_EQ(f.ValuesPerChannelEntry, 6);
    EXPECT_EQ(SoundChannels[1].sSoundFile, "");
    // The file's 2000 is not applied: the reader stops at the counts before it stores the fade
    // duration, so the earlier 9 stays.
    EXPECT_EQ(AudioFadeDuration, 9);
    EXPECT_FALSE(f.VideoFirst);
    EXPECT_EQ(f.PluginActions, "");
}

TEST_F(FrameFileTest, ChannelEntriesFollowTheChangeRules) {
    SoundChannels[2].iMode = 3; // an action asked to stop channel 2
    SoundChannels[3].iMode = 3;
    SoundChannels[4].dVolume = 6;
    // Nine entries for seven channels. Channels 2 and 3 start with a request pending and channel 4
    // with a volume, so each entry meets a different rule.
    const FrameFileValues f =
        read(Join({kBeforeChannels,
                   GroupG(5, 9,
                          {{0, false, true, 7, "one.wav"},
                           {2, false, false, 5, ""},          // mode ignored: the channel is busy
                           {0, false, false, 5, "three.wav"}, // a file for an empty channel wins
                           {4, true, false, 3, ""},
                           {0, false, false, 0, ""}, // asks nothing
                           {0, 0, 0, 0, ""},
                           {0, 0, 0, 0, ""},
                           {2, true, true, 9, "eight.wav"},
                           {2, true, true, 9, "nine.wav"}},
                          "1500ms"),
                   {true, "after"}}));
    EXPECT_EQ(SoundChannels[1].sSoundFile, "one.wav");
    EXPECT_TRUE(SoundChannels[1].bLoop);
    EXPECT_TRUE(SoundChannels[1].bKeepIfPlaying);
    EXPECT_EQ(SoundChannels[2].iMode, 3);
    EXPECT_EQ(SoundChannels[3].sSoundFile, "three.wav");
    // The new file also clears the stop request that was pending on this channel.
    EXPECT_EQ(SoundChannels[3].iMode, 0);
    EXPECT_EQ(SoundChannels[4].iMode, 4);
    EXPECT_TRUE(SoundChannels[4].bFade);
    // The volume before the change, 6, is kept as the start of the fade, and the entry's 3 becomes
    // the new volume.
    EXPECT_EQ(SoundChannels[4].dStartVolume, 6);
    EXPECT_EQ(SoundChannels[4].dVolume, 3);
    EXPECT_EQ(SoundChannels[5].sSoundFile, "");
    // Entries 8 and 9 are read and change nothing; what follows is read right.
    EXPECT_TRUE(f.VideoFirst);
    EXPECT_EQ(f.PluginActions, "after");
    // The number at the start of "1500ms" is taken as milliseconds and stored as seconds: 1500 /
    // 1000 = 1.5.
    EXPECT_DOUBLE_EQ(AudioFadeDuration, 1.5);
}

TEST_F(FrameFileTest, AShortEntryKeepsTheHigherSlotsOfTheEntryBefore) {
    read(Join({kBeforeChannels, GroupG(3, 2, {{0, false, false}, {2, false, true}})}));
    // Slot 5 was never filled: the buffer started empty.
    EXPECT_EQ(SoundChannels[1].sSoundFile, "");
    // This channel had no request pending, so the entry's mode is accepted, unlike the busy
    // channel 2 in the test above.
    EXPECT_EQ(SoundChannels[2].iMode, 2);
    EXPECT_TRUE(SoundChannels[2].bLoop);
}

TEST_F(FrameFileTest, AFileEndingInsideAGroupIsAnError) {
    // Cut off after two of group A's three values, two of group B's nine and two of the base's
    // ten. Ending between groups is no error, as the tests above show.
    for (const Values &file :
         {Join({kBase, {true, false}}), Join({kBase, kGroupA, {0, 0}}), Values{1, "x"}}) {
        try {
            read(file);
            // Does not leave the loop, so the remaining files are tried as well.
            ADD_FAILURE() << "no error for a truncated file";
        } catch (const automation::VbError &error) {
            EXPECT_EQ(error.number(), automation::errc::kInputPastEndOfFile);
        }
    }
}

TEST_F(FrameFileTest, AValueOfTheWrongTypeIsAnError) {
    Values file = kBase;
    // Text is not converted here, although the fade duration accepts text such as "1500ms".
    file[5] = "yes"; // the frame-timer switch must be a Boolean
    EXPECT_EQ(errorOf([&] { read(file); }), automation::errc::kTypeMismatch);
}

} // namespace
