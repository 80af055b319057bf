// The rippling water: one tick over a 640x200 region (the wave, the masked
// copy and the box's refresh painted) must leave most of the 30 ms between
// ticks to the game (goal: under 3 ms).
#include "BenchGame.h"
#include "RunBenchmarks.h"
#include "SteppedClock.h"
#include "common/PlayerApplication.h"
#include "game/GameParts.h"

#include "effects/RipplingWater.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
const QRect kRegion(0, 280, 640, 200);

// A background whose every pixel differs from its neighbours, and a mask with
// water in its left half and shore in its right.
void WriteShoreFrame(const QString &folder) {
    using namespace bench;
    QImage background(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            background.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    background.save(folder + "/Frames/Shore.bmp", "BMP");
    QImage mask(kRegion.size(), QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width() / 2; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
    mask.save(folder + "/Frames/Shore.rwm", "BMP");
    WriteValues(folder + "/Frames/Shore.fme",
                {I(1), S("Shore.bmp"), B(false), B(false), S(""), B(false), I(0), S(""), S(""), I(0)});
    WriteValues(folder + "/Frames/Shore.rwe",
                {S("rwe"), I(0), I(0), I(0), I(0), I(0), I(kRegion.x()), I(kRegion.y()), I(kRegion.width()),
                 I(kRegion.height()), I(6), I(8)});
}

void BM_RipplingWaterTick640x200(benchmark::State &state) {
    QTemporaryDir folder;
    bench::MakeGameFolders(folder.path());
    WriteShoreFrame(folder.path());
    Game &game = bench::StartGame(folder.path() + "/");
    game.show();
    game.OpenFrame(QStringLiteral("Shore"), false, 0, 0);
    RipplingWater &water = GameParts::rippling(game);
    if (!water.RippleActive) {
        state.SkipWithError("the frame has no water");
        return;
    }
    // Each tick reads the clock once and sees a later time, so every image
    // differs from the last.
    bench::SteppedClock clock(std::chrono::milliseconds(30));
    for (auto _ : state) {
        game.TimerRipplingWater->setEnabled(true);
        GameParts::TimerRipplingWater_Timer(game);
        water.PicRipplingWater->repaint();
    }
    game.TimerRipplingWater->setEnabled(false);
}
BENCHMARK(BM_RipplingWaterTick640x200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PlayerApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
