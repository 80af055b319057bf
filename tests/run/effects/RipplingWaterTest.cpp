#include "ActionFixtures.h"
#include "EngineTestGame.h"
#include "ManualClock.h"

#include "common/UserSettings.h"
#include "effects/RipplingWater.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/GameParts.h"
#include "project/FrameDescriptions.h"

#include <QFile>
#include <QImage>

#include <cmath>
#include <numbers>

using fixture::Values;

namespace {

// The water region of the Shore frame, in game-area pixels.
const QRect kRegion(100, 100, 200, 40);
// Inside the region: a point of the water (left half of the mask, black) and
// one of the shore (right half, white), both on the region's first row.
const QPoint kWater(150, 100), kShore(250, 100);

// Every column of the background has its own colour, so a sideways shift
// shows in every pixel it moves.
QRgb Background(int x, int y) {
    return qRgb(x % 256, y % 256, x / 256 * 100);
}

// Clock time (ms) at which the wave's phase is a quarter turn for a speed:
// phase = ((speed + 2) / 10)^4 / 300 × t.
double QuarterTurnMs(int speed) {
    return std::numbers::pi / 2 * 300 / std::pow((speed + 2) / 10.0, 4);
}

class RipplingWaterTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        game().show();
        QImage background(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                background.setPixel(x, y, Background(x, y));
        builder->writePicture("Frames\\Shore.bmp", background);
        writeShore();
    }
    // The Shore frame: the background picture with its water and mask.
    void writeShore() {
        writePictureFrame("Shore", false);
        writeWater("Shore", {kRegion.x(), kRegion.y(), kRegion.width(), kRegion.height(), 20, 8});
        QImage mask(kRegion.size(), QImage::Format_RGB32);
        mask.fill(Qt::white);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width() / 2; ++x)
                mask.setPixel(x, y, qRgb(0, 0, 0));
        builder->writePicture("Frames\\Shore.rwm", mask, "BMP");
    }
    void TearDown() override {
        water().StopEffect();
        if (water().EffectsDisabled) game().EnableOrDisableEffects();
        game().EverythingStopped = false;
        EngineTest::TearDown();
    }

    RipplingWater &water() { return GameParts::rippling(game()); }
    forms::Timer &timer() { return *game().TimerRipplingWater; }

    void writePictureFrame(const QString &name, bool tiled) {
        fixture::FrameFile frame;
        frame.Background = fixture::variant("Shore.bmp");
        frame.Tiled = fixture::variant(tiled);
        builder->writeFrame(name, frame);
    }
    void writeWater(const QString &frame, const Values &values) {
        Values all = {"rwe", 1, 2, 3, 4, 5};
        all.insert(all.end(), values.begin(), values.end());
        builder->writeValues("Frames\\" + frame + ".rwe", all);
    }
    void open(const QString &frame = "Shore") { game().OpenFrame(frame, false, 0, 0); }

    // The frame redrawn from its parts, as transitions and scripts take it.
    QImage capture() {
        forms::PictureBox box;
        box.setBorderStyle(0);
        box.resize(640, 480);
        game().CaptureCurrentFrame(&box);
        return box.Image();
    }

    // What the player sees over the game area.
    QImage screen() {
        const QRect area(game().PictureBox->mapTo(&game(), QPoint(0, 0)), QSize(640, 480));
        return game().grab(area).toImage();
    }

    // Moves the clock `ms` milliseconds on; the effect's timer, ticking on
    // the way, draws what the test's own tick then draws again.
    void advanceMs(double ms) {
        clock.advance(
            std::chrono::duration_cast<sys::Clock::Duration>(std::chrono::duration<double, std::milli>(ms)));
    }

    ManualClock clock;
};

TEST_F(RipplingWaterTest, OnlyTheMaskedWaterMovesBetweenTicks) {
    open();
    ASSERT_TRUE(water().RippleActive);
    EXPECT_TRUE(timer().Enabled());
    EXPECT_EQ(timer().Interval(), 30);
    // At the effect's start the wave's phase is 0: the first row is not
    // shifted.
    const QImage before = capture();
    EXPECT_EQ(before.pixel(kWater), Background(150, 100));
    EXPECT_EQ(before.pixel(kShore), Background(250, 100));

    // A quarter turn later the first row is shifted 20 pixels (the frame's
    // wave parameter) to the right.
    advanceMs(QuarterTurnMs(8));
    GameParts::TimerRipplingWater_Timer(game());
    const QImage after = capture();
    EXPECT_EQ(after.pixel(kWater), Background(130, 100));
    EXPECT_EQ(after.pixel(kShore), Background(250, 100));
    // Outside the region nothing moves.
    EXPECT_EQ(after.pixel(90, 100), Background(90, 100));
    EXPECT_EQ(after.pixel(150, 150), Background(150, 150));
    EXPECT_TRUE(water().RipplingWaterIdle);
    EXPECT_TRUE(errorSentences().isEmpty());
}

// A boat on the sea: hotspot pictures, labels and animated pictures inside
// the region are seen above the moving water, which covers the background
// only.
TEST_F(RipplingWaterTest, HotspotPicturesInTheRegionStayAboveTheWater) {
    builder->writePicture("Areas\\boat.png", QSize(40, 30), Qt::red);
    builder->writePicture("Areas\\spin.gif", QSize(16, 16), Qt::green);
    Hotspot boat; // its picture at (130, 104), 40 x 30 pixels
    boat.left = 128 * 15, boat.top = 102 * 15, boat.width = 44 * 15, boat.height = 34 * 15;
    boat.picture = true, boat.pictureFile = "boat.png";
    Hotspot spin; // its box at (180, 110)
    spin.left = 178 * 15, spin.top = 108 * 15, spin.animated = true, spin.picture = true;
    spin.pictureFile = "spin.gif";
    writeHotspots("Shore", {boat, spin});
    fixture::TextLabelValues sign; // a magenta "W" at (102, 100)
    sign.caption = "W", sign.left = 102 * 15, sign.top = 100 * 15, sign.bold = true;
    sign.fontSize = 14, sign.color = 0xFF00FF;
    fixture::writeFrameTexts(*builder, "Shore", {sign});
    open();
    ASSERT_TRUE(game().Text().find(1));
    const QRect signPlace = game().Text().at(1).geometry().intersected(kRegion);
    ASSERT_FALSE(signPlace.isEmpty());
    auto signPixels = [&](const QImage &shown) {
        int count = 0;
        for (int y = signPlace.top(); y <= signPlace.bottom(); ++y)
            for (int x = signPlace.left(); x <= signPlace.right(); ++x)
                count += shown.pixelColor(x, y) == QColor(Qt::magenta);
        return count;
    };
    ASSERT_TRUE(water().RippleActive);
    const QPoint onBoat(150, 118), boatCorner(130, 104), onGif(188, 118);
    // The tick at the effect's start, then a quarter turn later.
    for (const double t : {0.0, QuarterTurnMs(8)}) {
        SCOPED_TRACE(t);
        advanceMs(t);
        GameParts::TimerRipplingWater_Timer(game());
        const QImage shown = screen();
        EXPECT_EQ(shown.pixelColor(onBoat), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(boatCorner), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(onGif), QColor(Qt::green));
        EXPECT_GT(signPixels(shown), 10) << "the label's letter";
        // Beside the boat the water still moves, and the shore stays.
        EXPECT_EQ(shown.pixel(kWater.x(), kWater.y()), Background(150 - (t > 0 ? 20 : 0), 100));
        EXPECT_EQ(shown.pixel(kShore), Background(250, 100));
        // A frame capture shows the boat on the water too.
        EXPECT_EQ(capture().pixelColor(onBoat), QColor(Qt::red));
    }
    // Hidden, the boat is gone from the water at the next tick.
    game().Area().at(1).hide();
    GameParts::TimerRipplingWater_Timer(game());
    EXPECT_NE(screen().pixelColor(onBoat), QColor(Qt::red));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(RipplingWaterTest, TheSpeedAndTheReverseFlagSetThePhase) {
    struct Case {
        int speed;
        Values reverse; // the optional thirteenth value
        int shift;      // of the first row after a quarter turn
    };
    const Case cases[] = {
        {8, {}, 20},
        {8, {true}, -20},
        {18, {}, 20},
        {0, {false}, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.speed);
        Values values = {kRegion.x(), kRegion.y(), kRegion.width(), kRegion.height(), 20, c.speed};
        values.insert(values.end(), c.reverse.begin(), c.reverse.end());
        writeWater("Shore", values);
        open();
        advanceMs(QuarterTurnMs(c.speed));
        GameParts::TimerRipplingWater_Timer(game());
        EXPECT_EQ(capture().pixel(kWater), Background(150 - c.shift, 100));
    }
}

TEST_F(RipplingWaterTest, FramesWithoutAPictureOrBothFilesHaveNoWater) {
    struct Case {
        const char *what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"no mask", [&] { QFile::remove(builder->path("Frames\\Shore.rwm")); }},
        {"a mask that is no picture", [&] { builder->writeBytes("Frames\\Shore.rwm", "not a picture"); }},
        {"a tiled background", [&] { writePictureFrame("Shore", true); }},
        {"a colour background", [&] { writeColourFrame("Shore", 0xFF0000); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeShore();
        c.prepare();
        open();
        EXPECT_FALSE(water().RippleActive);
        EXPECT_FALSE(timer().Enabled());
        EXPECT_TRUE(water().PicRipplingWater->isHidden());
        EXPECT_TRUE(errorSentences().isEmpty());
    }
}

// A region reaching beyond the 640 x 480 game area is cut to it: its images
// are no larger than what is seen (a region of 32767 x 32767 pixels would
// take gigabytes), and the mask keeps its place against the described
// region's corner, so the water still moves where the mask says.
TEST_F(RipplingWaterTest, ARegionBeyondTheGameAreaIsCutToIt) {
    struct Case {
        const char *name;
        QRect described;
        QRect seen;
        bool waveChecked; // the region keeps the described corner
    };
    const Case cases[] = {
        {"largest size", QRect(100, 100, 32767, 32767), QRect(100, 100, 540, 380), true},
        {"before the top-left corner", QRect(-100, -30, 32767, 32767), QRect(0, 0, 640, 480), false},
        {"largest corner", QRect(32767, 32767, 32767, 32767), QRect(0, 0, 0, 0), false},
    };
    for (const Case &c : cases) {
        writeWater("Shore",
                   {c.described.x(), c.described.y(), c.described.width(), c.described.height(), 20, 8});
        open();
        ASSERT_TRUE(water().RippleActive) << c.name;
        EXPECT_EQ(water().PicRipplingWater->geometry(), c.seen) << c.name;
        const QSize images = c.seen.isEmpty() ? QSize(1, 1) : c.seen.size();
        for (const QImage *image : {&water().PicOriginal, &water().PicMasked, &water().PicMask})
            EXPECT_EQ(image->size(), images) << c.name;
        if (!c.waveChecked) continue;
        // The mask's black left half is water and its right half shore; a
        // quarter turn shifts the first row 20 pixels.
        advanceMs(QuarterTurnMs(8));
        GameParts::TimerRipplingWater_Timer(game());
        const QImage after = capture();
        EXPECT_EQ(after.pixel(kWater), Background(kWater.x() - 20, kWater.y())) << c.name;
        EXPECT_EQ(after.pixel(kShore), Background(kShore.x(), kShore.y())) << c.name;
    }
    EXPECT_TRUE(errorSentences().isEmpty());
}

TEST_F(RipplingWaterTest, BadDescriptionsAndFailingTicksAreReported) {
    // A speed of 32766 overflows the 16-bit addition of the phase.
    writeWater("Shore", {100, 100, 200, 40, 20, 32766});
    open();
    EXPECT_FALSE(water().RippleActive);
    EXPECT_EQ(errorSentences(), QStringList{" Error initializing the Rippling Water effect. Overflow"});

    writeWater("Shore", {100, 100, 200});
    open();
    EXPECT_EQ(errorSentences().last(),
              " Error initializing the Rippling Water effect. Input past end of file");

    // A tick that fails ends the effect and leaves its last image on screen.
    writeWater("Shore", {100, 100, 200, 40, 20, 8});
    open();
    ASSERT_TRUE(water().RippleActive);
    water().RippleSpeed = 32767;
    GameParts::TimerRipplingWater_Timer(game());
    EXPECT_EQ(errorSentences().last(), " Error rendering rippling water. Overflow");
    EXPECT_FALSE(water().RippleActive);
    EXPECT_FALSE(timer().Enabled());
    EXPECT_FALSE(water().PicRipplingWater->isHidden());
}

TEST_F(RipplingWaterTest, AStoppedGameEndsTheTicksAndKeepsTheImage) {
    open();
    game().EverythingStopped = true;
    GameParts::TimerRipplingWater_Timer(game());
    EXPECT_FALSE(timer().Enabled());
    EXPECT_FALSE(water().PicRipplingWater->isHidden());
}

TEST_F(RipplingWaterTest, AStopWaitsForATickInProgressAtMostFiveSeconds) {
    open();
    // A tick that never finishes: the stop gives up once more than five
    // seconds have passed on its clock, which moves a second per look.
    water().RipplingWaterIdle = false;
    const sys::Clock::Duration before = clock.now();
    clock.advanceOnEveryReading(std::chrono::seconds(1));
    water().StopEffect();
    clock.advanceOnEveryReading({});
    // The start, then looks at 1 to 6 seconds after it: the first past five ends the wait.
    EXPECT_EQ(clock.now() - before, std::chrono::seconds(7));
    EXPECT_FALSE(timer().Enabled());
    EXPECT_FALSE(water().RippleActive);
    EXPECT_TRUE(water().PicRipplingWater->isHidden());
    water().RipplingWaterIdle = true;
}

TEST_F(RipplingWaterTest, TheEffectsSwitchIsStoredAndReadBackAtTheNextReset) {
    open();
    // Scripts flip it through the game window's member of that name.
    GameObject::instance()->call("enableordisableeffects");
    EXPECT_TRUE(GameParts::rippling(game()).EffectsDisabled);
    EXPECT_EQ(GetUserSetting("DisableEffects"), "True");
    EXPECT_FALSE(timer().Enabled());
    EXPECT_TRUE(water().PicRipplingWater->isHidden());
    // A frame opened while effects are off has no water.
    open();
    EXPECT_FALSE(water().RippleActive);

    resetGame();
    EXPECT_TRUE(GameParts::rippling(game()).EffectsDisabled);
    // Switching on again restarts the effect of the frame on screen.
    open();
    game().EnableOrDisableEffects();
    EXPECT_FALSE(GameParts::rippling(game()).EffectsDisabled);
    EXPECT_EQ(GetUserSetting("DisableEffects"), "False");
    EXPECT_TRUE(water().RippleActive);
    EXPECT_TRUE(timer().Enabled());
    EXPECT_FALSE(water().PicRipplingWater->isHidden());
    resetGame();
    EXPECT_FALSE(GameParts::rippling(game()).EffectsDisabled);
}

} // namespace
