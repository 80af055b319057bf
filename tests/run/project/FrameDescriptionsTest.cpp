#include "StartupFixture.h"

#include "common/GameState.h"
#include "project/FrameDescriptions.h"

#include "forms/MessageBox.h"

namespace {

// What is known of the frame on screen is the game's: the test's own.
class FrameDescriptionsTest : public StartupTest {
public:
    GameState state;
};

TEST_F(FrameDescriptionsTest, ReadsTheFrameAndItsHotspotCount) {
    fixture::FrameFile hall;
    hall.Background = fixture::variant("hall.jpg"), hall.Tiled = fixture::variant(true);
    game.writeFrame("Hall", hall);
    game.writeHotspotCount("Hall", 12);
    fixture::FrameFile cellar;
    cellar.BackgroundKind = fixture::variant(0), cellar.Background = fixture::variant(255);
    game.writeFrame("Cellar", cellar);

    LoadFrameInfo(state, "Hall");
    EXPECT_EQ(state.CurrentFrameName, "Hall");
    EXPECT_EQ(state.CurrentFrameBackgroundKind, 1);
    EXPECT_EQ(state.CurrentFrameBackground, "hall.jpg");
    EXPECT_TRUE(state.CurrentFrameTiled);
    EXPECT_EQ(state.CurrentFrameHotspotCount, 12);

    ResetCurrentFrameInfo(state);
    LoadFrameInfo(state, "cellar"); // any letter case
    EXPECT_EQ(state.CurrentFrameBackgroundKind, 0);
    EXPECT_EQ(state.CurrentFrameBackground, "255");
    EXPECT_EQ(state.CurrentFrameHotspotCount, 0); // no .lks: no hotspots
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrameDescriptionsTest, UnreadableHotspotCounts) {
    struct Case {
        const char *name;
        fixture::Value count;
    };
    const Case cases[] = {{"not a number", "many"}, {"above 32767", 40000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        game.writeHotspotCount("Hall", c.count);
        EXPECT_EQ(CountFrameHotspots("Hall"), 0);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().prompt.startsWith("Error reading the hotspots count from the file \"" +
                                                   game.folder() + "Frames/Hall.lks\".\n\n"))
            << boxes.last().prompt.toStdString();
        EXPECT_EQ(boxes.last().title, "Error");
        EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbExclamation);
    }
}

TEST_F(FrameDescriptionsTest, MissingFrameFileKeepsTheResetValues) {
    LoadFrameInfo(state, "Nowhere");
    EXPECT_EQ(state.CurrentFrameName, "Nowhere");
    EXPECT_EQ(state.CurrentFrameBackgroundKind, 0);
    EXPECT_EQ(state.CurrentFrameBackground, "");
    EXPECT_FALSE(state.CurrentFrameTiled);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt,
              errorBoxText(" Unable to load the frame called 'Nowhere'. File not found"));
}

} // namespace
