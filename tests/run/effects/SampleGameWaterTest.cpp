// The sample game's shore: the boat lies on the rippling sea and is seen
// there while the water moves.
#include "EngineTestGame.h"

#include "effects/RipplingWater.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"

#include <QImage>

namespace {

// The boat's hull colour in its picture, and its hotspot as the game's files
// number it.
const QColor kHull(140, 70, 30);
constexpr int kBoat = 1;

class SampleGameWaterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSampleGame(QStringLiteral(SAMPLE_GAME_DIR));
        resetGame();
        game().show();
    }
    void TearDown() override {
        GameParts::rippling(game()).StopEffect();
        EngineTest::TearDown();
    }

    // Pixels of the hull's colour the player sees over the boat's element.
    int hullPixelsSeen() {
        const QRect boat = game().Area().at(kBoat).geometry();
        const QRect area(game().PictureBox->mapTo(&game(), boat.topLeft()), boat.size());
        const QImage shown = game().grab(area).toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixelColor(x, y) == kHull;
        return count;
    }
};

TEST_F(SampleGameWaterTest, TheBoatIsSeenOnTheRipplingSea) {
    game().OpenFrame("Shore", false, 0, 0);
    RipplingWater &water = GameParts::rippling(game());
    ASSERT_TRUE(water.RippleActive);
    const QRect boat = game().Area().at(kBoat).geometry();
    ASSERT_TRUE(water.PicRipplingWater->geometry().contains(boat));
    ASSERT_FALSE(game().Area().at(kBoat).isHidden());
    // The hull is a band of some 110 by 18 pixels.
    EXPECT_GT(hullPixelsSeen(), 1000);
    GameParts::TimerRipplingWater_Timer(game());
    GameParts::TimerRipplingWater_Timer(game());
    EXPECT_GT(hullPixelsSeen(), 1000);
    EXPECT_TRUE(water.RippleActive);
}

} // namespace
