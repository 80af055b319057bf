/*
 * Checks what OpenFrame does with a frame's files: background, music and entry sound, hotspots,
 * timer and script, and what happens when one of them is bad. Tests write the files through
 * builder, open the frame, then look at the game's state and at the recorded boxes, which stand in
 * for message boxes and are read through errorSentences(). Boxes pile up until cleared, so tests
 * that open several frames clear them before the opening they examine. Area() holds a template
 * element besides the hotspots, so its count is one more than the number of hotspot elements.
 */
#include "EngineTestGame.h"

#include "automation/VbError.h"

#include "core/ChannelPlayers.h"
#include "core/FramesHistory.h"
#include "engine/FrameOpening.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/FakeSoundPlayer.h"
#include "media/PlayState.h"
#include "project/UiStrings.h"
#include "vbscript/ScriptControl.h"

using fixture::Values;

namespace {

class OpenFrameTest : public EngineTest {
protected:
    // Values 4 to 13 of a frame file: music, entry sound and their switches.
    void writeFrameWithSounds(const QString &frame, bool stopMusic, const QString &music,
                              const QString &entrySound = {}) {
        // The background is a plain colour, so that no picture file is needed and sounds are the
        // only media in the frame.
        fixture::FrameFile file;
        file.BackgroundKind = fixture::variant(0);
        file.Background = fixture::variant("0");
        file.StopMusic = stopMusic;
        file.Music = music;
        file.groups = fixture::kFrameSoundsGroup;
        file.EntrySound = entrySound;
        builder->writeFrame(frame, file);
    }
};

TEST_F(OpenFrameTest, ANameThatNamesNoFrameShowsItsBoxAndChangesNothing) {
    writeColourFrame("Hall");
    // A good frame is opened first, so that there is a current name and a history entry for the
    // failed openings to leave alone.
    game().OpenFrame("Hall", false, 0, 0);
    struct Case {
        QString name;
        QString sentence;
    } cases[] = {
        {"", " A program link is broken."},
        {"Cellar", " A program link is broken. The frame named \"Cellar\" could not be found. Verify that "
                   "the 'Initial Frame' exists and that the 'Go to another frame' option in the Hotspot "
                   "Properties is linked to an existing frame."},
    };
    for (const Case &c : cases) {
        // Without this the second case would also see the first case's sentence.
        boxes->clear();
        game().OpenFrame(c.name, false, 0, 0);
        EXPECT_EQ(errorSentences(), QStringList{c.sentence});
        EXPECT_EQ(game().CurrentFrameName, "Hall");
        // One entry, not two: a failed opening does not add the current frame to the history again
        // either.
        EXPECT_EQ(game().FramesHistory().entries(), QStringList{"Hall"});
    }
}

TEST_F(OpenFrameTest, BackgroundIsAColourAPictureOrTiles) {
    builder->writePicture("Frames\\hall.png", QSize(640, 480), Qt::blue);
    builder->writePicture("Frames\\tile.png", QSize(300, 200), Qt::green);
    // Colour numbers hold red in the lowest byte, so 255 is pure red, QColor(255, 0, 0).
    writeColourFrame("Red", 255);
    fixture::FrameFile picture;
    picture.Background = fixture::variant("hall.png");
    builder->writeFrame("Picture", picture);
    // A copy of the picture frame, so the tiled one differs in its file and its tiling switch
    // only.
    fixture::FrameFile tiled = picture;
    tiled.Background = fixture::variant("tile.png"), tiled.Tiled = fixture::variant(true);
    builder->writeFrame("Tiled", tiled);

    game().OpenFrame("Red", false, 0, 0);
    EXPECT_EQ(game().PictureBox->BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(game().PictureBox->Image().pixelColor(10, 10), QColor(255, 0, 0));

    game().OpenFrame("Picture", false, 0, 0);
    EXPECT_EQ(game().PictureBox->Picture().size(), QSize(640, 480));
    // The last pixel of a 640 × 480 picture, which shows that the picture reaches the far corner.
    EXPECT_EQ(game().PictureBox->Image().pixelColor(639, 479), QColor(Qt::blue));

    game().OpenFrame("Tiled", false, 0, 0);
    const QImage image = game().PictureBox->Image();
    // Tiles are painted into Image and leave Picture empty, unlike the single picture above, which
    // is found in both.
    EXPECT_TRUE(game().PictureBox->Picture().isNull());
    // Tiles of 300 × 200 start at x 0, 300, 600 and y 0, 200, 400. The points are the first tile's
    // two corners, the first pixel of its diagonal neighbour, and the far corner, which falls in a
    // tile cut off at 40 × 80 pixels.
    for (const QPoint p : {QPoint(0, 0), QPoint(299, 199), QPoint(300, 200), QPoint(639, 479)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::green)) << p.x() << "," << p.y();
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(OpenFrameTest, AMissingBackgroundPictureFailsTheFrameAndTheGameGoesOn) {
    fixture::FrameFile broken;
    broken.Background = fixture::variant("gone.png");
    builder->writeFrame("Broken", broken);
    writeColourFrame("Next");

    game().OpenFrame("Broken", false, 0, 0);
    ASSERT_FALSE(errorSentences().isEmpty());
    // Only the last box is compared, since the picture's own failure may show a box before the
    // frame's.
    EXPECT_EQ(errorSentences().last(),
              " Unable to load the frame called 'Broken'. Verify that the 'Initial Frame' exists "
              "and that the 'Go to another frame' option in the Hotspot Properties is linked to "
              "an existing frame. File not found");

    boxes->clear();
    // Opening another frame straight after the failure shows that nothing of the broken one blocks
    // it.
    game().OpenFrame("Next", false, 0, 0);
    EXPECT_TRUE(errorSentences().isEmpty());
    EXPECT_EQ(game().CurrentFrameName, "Next");
}

// A frame whose file holds a bad value fails before its own hotspots are
// built; the hotspots of the frame before it go nonetheless, since a click on
// one of them would run the failed frame's action records.
TEST_F(OpenFrameTest, AFrameThatFailsPartWayLeavesNoHotspotOfTheFrameBefore) {
    writeColourFrame("Hall");
    writeHotspots("Hall", {Hotspot{}, Hotspot{}});
    // Value 4 is a Boolean: a file the tool never writes.
    builder->writeValues("Frames\\Bad.fme", {0, "0", false, "maybe", "", false, 0, "", "", 0});
    writeHotspots("Bad", {Hotspot{}});

    game().OpenFrame("Hall", false, 0, 0);
    // Two hotspots and the template. Fatal, because the checks after the failure mean nothing
    // unless these elements were there.
    ASSERT_EQ(game().Area().count(), 3);
    ASSERT_FALSE(game().Area().at(1).isHidden());
    boxes->clear();
    game().OpenFrame("Bad", false, 0, 0);

    ASSERT_EQ(errorSentences().size(), 1);
    EXPECT_TRUE(errorSentences()[0].startsWith(" Unable to load the frame called 'Bad'."))
        << errorSentences()[0].toStdString();
    // The name has already changed when the bad value is met, unlike with a name that matches no
    // frame, where the old name stays. Old hotspots left in place would therefore act under the
    // new name.
    EXPECT_EQ(game().CurrentFrameName, "Bad");
    EXPECT_EQ(game().Area().count(), 1) << "only the template element is left";
    // The count alone could hide a leftover under another index, so element 1 is looked up as
    // well; find gives null for an index that is not there.
    EXPECT_EQ(game().Area().find(1), nullptr);

    // The next frame opens as usual.
    boxes->clear();
    game().OpenFrame("Hall", false, 0, 0);
    EXPECT_EQ(game().Area().count(), 3);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(OpenFrameTest, MusicThatAlreadyPlaysGoesOnUnlessTheFrameStopsIt) {
    // The content does not matter to the fake player, but the files have to exist. Music is looked
    // up in Areas and the entry sound in Frames.
    builder->writeBytes("Areas\\theme.wav", "RIFF");
    builder->writeBytes("Frames\\door.wav", "RIFF");
    writeFrameWithSounds("A", false, "theme.wav", "door.wav");
    writeFrameWithSounds("B", false, "theme.wav");
    writeFrameWithSounds("C", true, "theme.wav");

    game().OpenFrame("A", false, 0, 0);
    // Channel 6 plays the frame's music and channel 7 its entry sound. The references stay in use
    // across the later openings, so they also show that the same player goes on.
    media::FakeSoundPlayer &music = player(GameParts::soundPlayers(game()).SoundChannels[6].iPlayer);
    media::FakeSoundPlayer &effect = player(GameParts::soundPlayers(game()).SoundChannels[7].iPlayer);
    EXPECT_TRUE(music.fileName().endsWith("Areas/theme.wav")) << music.fileName().toStdString();
    // Play count 0 repeats without end, as music does; the entry sound below has 1 and plays once.
    EXPECT_EQ(music.playCount(), 0);
    EXPECT_EQ(music.volume(), -1200);
    EXPECT_EQ(music.playState(), media::Playing);
    EXPECT_TRUE(effect.fileName().endsWith("Frames/door.wav"));
    EXPECT_EQ(effect.playCount(), 1);
    EXPECT_EQ(effect.volume(), -800);

    // Drops the calls made for A, so that the list holds only what opening B causes.
    music.clearCalls();
    game().OpenFrame("B", false, 0, 0);
    // No call at all, which rules out a restart of the same file as well as a stop.
    EXPECT_TRUE(music.calls().isEmpty()) << music.calls().join("|").toStdString();

    game().OpenFrame("C", false, 0, 0);
    // The list was empty after B, so its first entry is C's. C names the same file, yet the music
    // is stopped first and then started again.
    EXPECT_EQ(music.calls().first(), "Stop");
    EXPECT_EQ(music.playState(), media::Playing);
}

// A music or entry sound that cannot be played costs only that sound: one
// box naming it (a missing file has the media-file warning alone), and the
// frame opens whole, with its hotspot and its frame timer.
TEST_F(OpenFrameTest, ASoundThatCannotBePlayedCostsOnlyItself) {
    builder->writeBytes("Areas\\theme.wav", "not a sound");
    builder->writeBytes("Frames\\door.wav", "not a sound");
    // A case pairs the sound that fails with the channel whose player is told to refuse files, the
    // error it gives and the boxes expected.
    struct Case {
        const char *name;
        QString music, entrySound;
        int channel; // whose player refuses the file
        int error;
        QStringList sentences;
    };
    // The marker %1 stands twice, and one arg() call replaces both with the path.
    const QString unplayable = " Unable to play the sound. File '%1': Cannot play the media file \"%1\".";
    const Case cases[] = {
        {"music not a sound",
         "theme.wav",
         "",
         6,
         automation::errc::kInvalidFileFormat,
         {unplayable.arg(builder->path("Areas/theme.wav"))}},
        {"entry sound not a sound",
         "",
         "door.wav",
         7,
         automation::errc::kInvalidFileFormat,
         {unplayable.arg(builder->path("Frames/door.wav"))}},
        {"music missing",
         "gone.wav",
         "",
         6,
         automation::errc::kFileNotFound,
         {UiStrings[UiText::kFileMissing] + "\n" + builder->path("Areas/gone.wav") + "\n\n" +
          UiStrings[UiText::kFileMayHaveMoved]}},
    };
    Hotspot door;
    writeHotspots("F", {door});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fixture::FrameFile frame;
        frame.BackgroundKind = fixture::variant(0);
        frame.Background = fixture::variant("255");
        frame.Music = c.music;
        frame.FrameTimerOn = true;
        frame.FrameTimerDelay = fixture::variant(5);
        frame.FrameTimerTarget = "Next";
        frame.groups = fixture::kFrameSoundsGroup;
        frame.EntrySound = c.entrySound;
        builder->writeFrame("F", frame);
        writeColourFrame("Start");
        game().OpenFrame("Start", false, 0, 0);
        boxes->clear();
        // The refusal is set after Start has opened, so that only F's sounds meet it.
        player(GameParts::soundPlayers(game()).SoundChannels[c.channel].iPlayer).setRefuseFiles(c.error);

        game().OpenFrame("F", false, 0, 0);

        // Players outlast the opening, and two cases use channel 6, so the refusal must be lifted
        // before the next case opens Start.
        player(GameParts::soundPlayers(game()).SoundChannels[c.channel].iPlayer).setRefuseFiles(0);
        EXPECT_EQ(errorSentences().join("|").toStdString(), c.sentences.join("|").toStdString());
        // Background, hotspot and timer are checked together: an error that escaped from the sound
        // would cut the opening short and leave some of them undone.
        EXPECT_EQ(game().PictureBox->BackColor(), QColor(255, 0, 0));
        EXPECT_EQ(game().Area().count(), 2);
        EXPECT_TRUE(game().Timer1()->Enabled());
    }
}

// Each failure of a frame's files gets one box: a hotspot count that is no
// number, a hotspot whose rectangle overflows, a hotspot record that cannot
// be read (whose rest is read as the next record; no visibility box follows
// about the elements they never got), a colour beyond a Long.
TEST_F(OpenFrameTest, EachFailureOfTheFrameFilesGetsOneBox) {
    fixture::Values overflowing = hotspotValues(Hotspot{});
    // Too large for the coordinate it is converted to, which gives Overflow. The record can still
    // be read to its end, so the second hotspot loads from the right place and both elements
    // remain: 3 with the template.
    overflowing[10] = fixture::Value::raw("1E30");
    builder->writeRecords("FramesData\\Rect.fm2", {overflowing, hotspotValues(Hotspot{})});
    writeColourFrame("Rect");
    Hotspot unreadable;
    unreadable.format = Hotspot::Format::Old22;
    fixture::Values unreadableValues = hotspotValues(unreadable);
    // Both name lists are empty, so in this format the count is the last value. Text in its place
    // gives Type mismatch.
    unreadableValues.back() = "x"; // the count of the second name list
    builder->writeRecords("FramesData\\Record.fm2", {unreadableValues});
    writeColourFrame("Record");
    writeColourFrame("Count");
    builder->writeHotspotCount("Count", "many");
    fixture::FrameFile colour;
    colour.BackgroundKind = fixture::variant(0);
    // A valid floating-point number, so the text itself converts; the step to a Long is what
    // overflows.
    colour.Background = fixture::variant("1E300");
    builder->writeFrame("Colour", colour);
    struct Case {
        const char *frame;
        QStringList sentences;
        int areas; // hotspot elements after the opening, the template included
    };
    const Case cases[] = {
        {"Rect", {" Unable to load hotspot #1. Overflow"}, 3},
        {"Record",
         {" Unable to load hotspot #1. Type mismatch", " Unable to load hotspot #2. Input past end of file"},
         1},
        {"Count",
         {"Error reading the hotspots count from the file \"" + builder->path("Frames/Count.lks") +
          "\".\n\nType mismatch"},
         1},
        {"Colour",
         {" Unable to load the frame called 'Colour'. Verify that the 'Initial Frame' exists and that the "
          "'Go to another frame' option in the Hotspot Properties is linked to an existing frame. Overflow"},
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        // The frames are opened one after another in the same game, so a count of 1 also shows
        // that the elements of Rect are gone.
        boxes->clear();
        game().OpenFrame(c.frame, false, 0, 0);
        EXPECT_EQ(errorSentences().join("|").toStdString(), c.sentences.join("|").toStdString());
        EXPECT_EQ(game().Area().count(), c.areas);
    }
}

TEST_F(OpenFrameTest, TheFirstFrameAfterAResetLooksForTheSpecialVariables) {
    builder->writeVariables({"Door"}, {"Reference_All_Controls"});
    resetGame();
    writeColourFrame("A");
    // A reset leaves the mode open, and the first opening decides it from the variable names the
    // project declares.
    EXPECT_EQ(GameParts::frameOpening(game()).ControlReferencesMode, ControlReferences::Undecided);
    game().OpenFrame("A", false, 0, 0);
    EXPECT_EQ(GameParts::frameOpening(game()).ControlReferencesMode,
              ControlReferences::EveryControlByBareName);

    builder->writeVariables({"Door"});
    // The mode is decided once after a reset, so the changed variable list needs another reset to
    // be looked at.
    resetGame();
    game().OpenFrame("A", false, 0, 0);
    EXPECT_EQ(GameParts::frameOpening(game()).ControlReferencesMode,
              ControlReferences::EachControlByItsObject);
}

// The name counts in either variable list, and case does not matter: the variant case spells it in
// small letters. Both script engines get the same result.
TEST_F(OpenFrameTest, TheFirstFrameAfterAResetLetsScriptsRunWithoutATimeOutWhenTheGameAsks) {
    struct Case {
        const char *label;
        QStringList integers;
        QStringList variants;
        int timeout; // of both engines; -1 is none
    };
    const Case cases[] = {
        {"IntegerVariable", {"Door", "Disable_Script_Timeout"}, {}, -1},
        {"VariantVariable", {"Door"}, {"disable_script_timeout"}, -1},
        {"Neither", {"Door"}, {}, 15000},
    };
    writeColourFrame("A");
    for (const Case &c : cases) {
        builder->writeVariables(c.integers, c.variants);
        resetGame();
        // What an earlier game left: the engines' default time-out.
        game().ScriptControl->setTimeout(15000);
        game().ScriptControl2->setTimeout(15000);
        game().OpenFrame("A", false, 0, 0);
        EXPECT_EQ(game().ScriptControl->Timeout(), c.timeout) << c.label;
        EXPECT_EQ(game().ScriptControl2->Timeout(), c.timeout) << c.label;
    }
}

TEST_F(OpenFrameTest, TheWindowIsNeverUnloadedUnderAFrameBeingBuilt) {
    fixture::FrameFile broken;
    broken.Background = fixture::variant("gone.png");
    builder->writeFrame("Broken", broken);
    fixture::FrameFile scripted;
    scripted.BackgroundKind = fixture::variant(0);
    scripted.Background = fixture::variant("0");
    // The frame's script, after the entry sound, video, timer and transition
    // values, all switched off.
    scripted.groups = fixture::kFrameScriptGroup;
    scripted.RunScript = true;
    scripted.Script = "MsgBox \"Wait\"";
    builder->writeFrame("Scripted", scripted);
    struct Case {
        const char *frame;
        QString boxText; // in the last box shown while the frame is built
    };
    for (const Case &c :
         {Case{"Broken", " Unable to load the frame called 'Broken'."}, Case{"Scripted", "Wait"}}) {
        // Collects one sample for each box. The time when a box is up is when other events could
        // reach the window, so a handler must count as running then.
        std::vector<bool> running;
        boxes->clear();
        boxes->setResponder([this, &running](const forms::RecordedBox &) {
            running.push_back(game().RunningHandlers.IsHandlerRunning());
            return forms::vbOK;
        });
        game().OpenFrame(c.frame, false, 0, 0);
        // Needed before last(), and because two empty vectors would compare equal below.
        ASSERT_GE(boxes->count(), 1) << c.frame;
        EXPECT_TRUE(boxes->last().prompt.contains(c.boxText)) << boxes->last().prompt.toStdString();
        // Compares length as well as values: as many samples as boxes, all of them true.
        EXPECT_EQ(running, std::vector<bool>(boxes->count(), true)) << c.frame;
        // The mark has to be taken back on both paths, after a failed frame and after a script
        // that ran.
        EXPECT_FALSE(game().RunningHandlers.IsHandlerRunning()) << c.frame;
    }
}

// The file is written as Hall and found as HALL, so the lookup ignores case, while the current
// name and the history keep the caller's spelling.
TEST_F(OpenFrameTest, FrameNamesAreKeptAsGiven) {
    writeColourFrame("Hall");
    game().OpenFrame("HALL", false, 0, 0);
    EXPECT_EQ(game().CurrentFrameName, "HALL");
    EXPECT_EQ(game().FramesHistory().entries(), QStringList{"HALL"});
}

} // namespace
