// The action record reader over fixture files of every shape the authoring
// tool wrote: what is read, what is applied while reading, and where reading
// stops.
#include "ActionFixtures.h"
#include "GameFolderBuilder.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "core/ActionRecord.h"
#include "system/ValueFile.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace {

using fixture::ActionRecordValues;

// Writes down every effect in the order the reader applies it.
class RecordedEffects final : public ActionRecordEffects {
public:
    QStringList log;
    // Logs the value as the reader passes it: 0 and 1 for the two set switches and -1 for invert,
    // so inverting is left to whoever implements the effects.
    void ChangeVariable(const QString &name, int16_t value) override {
        log << QStringLiteral("%1=%2").arg(name).arg(value);
    }
    void RemoveHotspotOrItem() override { log << "remove"; }
    void StopMusic() override { log << "stop music"; }
    void StopAllSounds() override { log << "stop sounds"; }
    void SetFadeDuration(double milliseconds) override { log << QStringLiteral("fade %1").arg(milliseconds); }
    void WriteChannelEntry(int number, const SoundChannelEntryValues &e) override {
        // The flags are logged as 1 or 0, so the entry {1, true, false, 7.5, "rain.wav"} of
        // channel 1 becomes "channel 1: 1 1 0 7.5 rain.wav". An empty file name leaves a blank at
        // the end of the line, which the expected strings must keep.
        log << QStringLiteral("channel %1: %2 %3 %4 %5 %6")
                   .arg(number)
                   .arg(e.iMode)
                   .arg(e.bFade)
                   .arg(e.bLoop)
                   .arg(e.dVolume)
                   .arg(e.sSoundFile);
    }
};

// One record layout and what must come of it. The check looks at the returned record, while
// effects is compared with the whole log, so an extra, missing or misplaced effect fails the case
// too.
struct Shape {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char *label;
    ActionRecordValues values;
    bool lastSeparator;
    std::function<void(const ActionRecord &)> check;
    QStringList effects;
};

// A record without optional groups. Its variable change and its removal are applied during
// reading, which gives the log "door=1", "remove"; the message and the frame change are only
// returned in the record.
ActionRecordValues Core13() {
    ActionRecordValues v;
    v.groups = fixture::kNoGroups;
    v.variableChangeOn = 1;
    v.variableName = "door";
    v.setToOne = 1;
    v.showMessage = 1;
    v.messageText = "Hello";
    v.remove = 1;
    v.goToFrameOn = 1;
    v.frameToGoTo = "Hall";
    return v;
}

// Builds on Core13, so the log of this record also begins with "door=1", "remove". Several cases
// below copy it and alter one setting, so a change here alters what they expect as well.
ActionRecordValues EveryGroup() {
    ActionRecordValues v = Core13();
    v.groups = fixture::kAllGroups;
    v.stopMusic = 1;
    v.stopAllSounds = 1;
    v.playVideo = 1;
    v.videoFile = "intro.avi";
    v.videoOwnSizeAt = true;
    v.videoLeft = 10;
    v.videoTop = 20;
    v.videoWidth = 300;
    v.videoHeight = 200;
    v.stopEffect = 1;
    v.playMusic = 1;
    v.musicFile = "theme.mid";
    v.playEffect = 1;
    v.effectFile = "bell.wav";
    v.goBack = 1;
    v.inStrip = true;
    v.listsOn = 1;
    v.listZero = QStringList{"a", ""};
    v.listOne = QStringList{"b"};
    v.listInvert = QStringList{"c"};
    v.musicLoops = false;
    v.withTransition = 1;
    v.transitionMs = 1500;
    v.scriptOn = true;
    // Each bar is read back as one double quote, unlike the quotes in the plug-in actions below,
    // which come back doubled.
    v.script = "Message |hi|";
    v.transitionNumber = 7;
    v.fadeMs = 2000;
    v.valuesPerEntry = 5;
    // The entry's place in the list gives the channel number; the first value inside an entry is
    // its mode.
    v.channelEntries = {{1, true, false, 7.5, "rain.wav"}, {2, false, true, 3.0, "wind.wav"}};
    v.giveItem = true;
    v.itemName = "rope";
    // Uses both the character 0xFE and the tilde, so that one text covers the two ways a quote can
    // be written.
    v.pluginActions = QString("Plug ") + QChar(0xFE) + "x" + QChar(0xFE) + " ~y~";
    return v;
}

class ActionRecordShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ActionRecordShapes, ReadsAndAppliesInFileOrder) {
    const Shape &shape = GetParam();
    fixture::GameFolderBuilder builder;
    fixture::writeHotspotActions(builder, "Room", {shape.values}, ".fm3", shape.lastSeparator);
    sys::ValueFileReader file(builder.path("FramesData\\Room.fm3"));
    // The reader starts wherever the file stands, so the ten values ahead of the record must be
    // consumed first. A wrong count here would shift every field of the record.
    for (int n = 0; n < 10; ++n)
        file.readValue();
    RecordedEffects effects;
    const ActionRecord record = ReadActionRecord(file, effects);
    shape.check(record);
    EXPECT_EQ(effects.log, shape.effects);
}

const Shape kShapes[] = {
    {"CoreOnly",
     Core13(),
     true,
     [](const ActionRecord &r) {
         EXPECT_TRUE(r.VariableChangeOn);
         EXPECT_EQ(r.VariableName, "door");
         EXPECT_TRUE(r.ShowMessage);
         EXPECT_EQ(r.MessageText, "Hello");
         EXPECT_TRUE(r.GoToFrameOn);
         EXPECT_EQ(r.FrameToGoTo, "Hall");
         EXPECT_FALSE(r.MessageInStrip);
         // This switch is on when its group is absent, while the other switches of absent groups
         // checked here are off. EveryGroup therefore writes false, to show that the file's value
         // replaces the default.
         EXPECT_TRUE(r.MusicLoops);
         EXPECT_FALSE(r.PlayVideo);
         EXPECT_FALSE(r.ScriptOn);
         EXPECT_FALSE(r.WithTransition);
         EXPECT_FALSE(r.HasFadeDuration);
     },
     {"door=1", "remove"}},
    {"EveryGroup",
     EveryGroup(),
     true,
     [](const ActionRecord &r) {
         EXPECT_TRUE(r.PlayVideo);
         EXPECT_EQ(r.VideoFile, "intro.avi");
         EXPECT_TRUE(r.VideoOwnSizeAt);
         EXPECT_EQ(r.VideoLeft, 10);
         EXPECT_EQ(r.VideoTop, 20);
         EXPECT_EQ(r.VideoWidth, 300);
         EXPECT_EQ(r.VideoHeight, 200);
         EXPECT_TRUE(r.StopSoundEffect);
         EXPECT_EQ(r.MusicFile, "theme.mid");
         EXPECT_EQ(r.SoundEffectFile, "bell.wav");
         EXPECT_TRUE(r.GoBack);
         EXPECT_TRUE(r.MessageInStrip);
         EXPECT_FALSE(r.MusicLoops);
         EXPECT_TRUE(r.WithTransition);
         EXPECT_EQ(r.TransitionDurationMs, 1500);
         EXPECT_EQ(r.ScriptText, "Message \"hi\"");
         EXPECT_EQ(r.TransitionNumber, 7);
         EXPECT_EQ(r.ChannelEntryCount, 2);
         EXPECT_TRUE(r.GiveItem);
         EXPECT_EQ(r.ItemName, "rope");
         // Both stand-ins become a double quote, and each quote is doubled.
         EXPECT_EQ(r.PluginActions, "Plug \"\"x\"\" \"\"y\"\"");
     },
     {"door=1", "remove", "stop music", "stop sounds", "a=0", "b=1", "c=-1", "fade 2000",
      "channel 1: 1 1 0 7.5 rain.wav", "channel 2: 2 0 1 3 wind.wav"}},
    {"EntrySizeSixStopsAfterTheEntryCount",
     [] {
         // Six values per entry is more than the reader takes. It stops once it has the counts, so
         // neither the channel entry nor the item and plug-in actions behind it are read, but
         // "fade 2000" has already been applied by then.
         ActionRecordValues v = EveryGroup();
         v.valuesPerEntry = 6;
         v.channelEntries = {{1, true, false, 7.5, "rain.wav", 0}};
         return v;
     }(),
     true,
     [](const ActionRecord &r) {
         EXPECT_EQ(r.ValuesPerChannelEntry, 6);
         EXPECT_TRUE(r.ScriptOn);
         EXPECT_FALSE(r.GiveItem);
         EXPECT_TRUE(r.ItemName.isEmpty());
         EXPECT_TRUE(r.PluginActions.isEmpty());
     },
     {"door=1", "remove", "stop music", "stop sounds", "a=0", "b=1", "c=-1", "fade 2000"}},
    {"ShortEntriesKeepTheSlotsOfThePreviousEntry",
     [] {
         ActionRecordValues v;
         v.groups = fixture::kSoundChannelsGroup;
         // With three values per entry only mode, fade and loop are filled. Volume and file name
         // were never set by an earlier entry either, so both channels log 0 and an empty name.
         v.valuesPerEntry = 3;
         v.channelEntries = {{1, true, true}, {4, false, false}};
         return v;
     }(),
     true,
     [](const ActionRecord &) {},
     {"fade 0", "channel 1: 1 1 1 0 ", "channel 2: 4 0 0 0 "}},
    {"ZeroOneInvertInThatOrder",
     [] {
         ActionRecordValues v;
         v.groups = fixture::kNoGroups;
         v.variableChangeOn = 1;
         v.variableName = "lamp";
         // The three switches do not exclude each other: with all of them set the variable is
         // changed three times, and the last change is the inversion.
         v.setToZero = 1;
         v.setToOne = 1;
         v.invert = 1;
         return v;
     }(),
     true,
     [](const ActionRecord &) {},
     {"lamp=0", "lamp=1", "lamp=-1"}},
    {"VariableChangeOffChangesNothing",
     [] {
         ActionRecordValues v;
         v.groups = fixture::kNoGroups;
         v.variableName = "lamp";
         // The switch alone does nothing, because variableChangeOn is left unset.
         v.setToOne = 1;
         return v;
     }(),
     true,
     [](const ActionRecord &) {},
     {}},
    {"QuitEndsTheRecordAtOnce",
     [] {
         ActionRecordValues v = EveryGroup();
         // The variable change and the removal come before this value in the record and are still
         // applied. Nothing after it is read, so GoToFrameOn stays false although Core13 sets it,
         // and no music or sound is stopped.
         v.quit = 1;
         return v;
     }(),
     true,
     [](const ActionRecord &r) {
         EXPECT_TRUE(r.Quit);
         EXPECT_FALSE(r.GoToFrameOn);
         EXPECT_FALSE(r.ScriptOn);
         EXPECT_TRUE(r.ScriptText.isEmpty());
     },
     {"door=1", "remove"}},
    {"TrueIsNoTransitionWhereOneIsNeeded",
     [] {
         ActionRecordValues v;
         v.groups = fixture::kTransitionGroup;
         // A Boolean True counts as -1 in Visual Basic, not 1. The reader wants the number 1, as
         // EveryGroup writes it, so this record has no transition.
         v.withTransition = true;
         v.transitionMs = 800;
         return v;
     }(),
     true,
     [](const ActionRecord &r) { EXPECT_FALSE(r.WithTransition); },
     {}},
    {"FadeDurationWrittenAsText",
     [] {
         ActionRecordValues v;
         v.groups = fixture::kSoundChannelsGroup;
         // The leading number is taken and the letters after it are dropped, so "2.5s" gives 2.5
         // instead of a type error.
         v.fadeMs = "2.5s";
         return v;
     }(),
     true,
     [](const ActionRecord &r) { EXPECT_EQ(r.FadeDurationMs, 2.5); },
     {"fade 2.5"}},
    {"WithoutItsFinalSeparator",
     EveryGroup(),
     false,
     [](const ActionRecord &r) {
         // The last value ends at the end of the file here, and it must still be read whole. The
         // expected log is the same as for EveryGroup with its separator.
         EXPECT_EQ(r.ItemName, "rope");
         EXPECT_FALSE(r.PluginActions.isEmpty());
     },
     {"door=1", "remove", "stop music", "stop sounds", "a=0", "b=1", "c=-1", "fade 2000",
      "channel 1: 1 1 0 7.5 rain.wav", "channel 2: 2 0 1 3 wind.wav"}},
    {"OlderRecordEndsAfterTheMusicGroup",
     [] {
         ActionRecordValues v = EveryGroup();
         // The later groups are not written, although their values are still set in v. GoBack and
         // MusicLoops therefore show the defaults, not the 1 and false that EveryGroup assigned.
         v.groups = fixture::kMusicAndEffectGroup;
         return v;
     }(),
     true,
     [](const ActionRecord &r) {
         EXPECT_EQ(r.MusicFile, "theme.mid");
         EXPECT_FALSE(r.GoBack);
         EXPECT_TRUE(r.MusicLoops);
     },
     {"door=1", "remove", "stop music", "stop sounds"}},
};

INSTANTIATE_TEST_SUITE_P(Records, ActionRecordShapes, ::testing::ValuesIn(kShapes),
                         [](const auto &info) { return std::string(info.param.label); });

TEST(ActionRecord, TruncatedRecordRaisesInputPastEnd) {
    fixture::GameFolderBuilder builder;
    // The file ends among the variable switches, in the part that every record must have. Ending
    // there is an error, whereas ending after a complete group, as in the older record above, is
    // accepted.
    builder.writeValues("FramesData\\Room.fm3", {1, "door", 0, 1});
    sys::ValueFileReader file(builder.path("FramesData\\Room.fm3"));
    RecordedEffects effects;
    try {
        ReadActionRecord(file, effects);
        // Reached only if no error was raised; FAIL then leaves the test.
        FAIL() << "a record cut short must fail";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kInputPastEndOfFile);
    }
}

} // namespace
