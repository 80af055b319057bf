// Opening a frame with 50 picture hotspots once the pictures are in the file
// cache: the whole frame build must fit well inside one 60 Hz refresh.
#include "BenchGame.h"
#include "RunBenchmarks.h"

#include "forms/Twips.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace bench;

void MakeGame(const QString &folder) {
    MakeGameFolders(folder);
    QImage background(640, 480, QImage::Format_RGB32);
    background.fill(Qt::darkCyan);
    background.save(folder + "/Frames/hall.png");
    WriteValues(folder + "/Frames/Hall.fme",
                {I(1), S("hall.png"), B(false), B(false), S(""), B(false), I(0), S(""), S(""), I(0)});
    std::vector<Variant> records;
    SaveItemPictures(folder, 50);
    for (int n = 0; n < 50; ++n) {
        const QString name = QString("item%1.png").arg(n);
        const int x = (n % 10) * 60 * 15, y = (n / 10) * 80 * 15;
        AppendRecordHeader(records, "hotspot");
        Append(records, {I(x),    I(y),      I(40 * 15), I(40 * 15), I(0),
                         B(true), S(name),   I(0),       S(""),      I(1),
                         I(1),    S("Door"), I(0),       I(0),       B(false),
                         S(""),   I(0),      I(0),       I(0),       I(0),
                         I(0),    I(1),      I(0),       I(0),       S("----- SEPARATOR -----")});
    }
    WriteValues(folder + "/FramesData/Hall.fm2", records);
}

void BM_OpenFrameWithFiftyHotspots(benchmark::State &state) {
    QTemporaryDir folder;
    MakeGame(folder.path());
    Game &game = bench::StartGame(folder.path());
    game.OpenFrame("Hall", false, 0, 0); // warms the file cache
    for (auto _ : state) {
        game.OpenFrame("Hall", false, 0, 0);
        // What the event loop does between two frames: pending events, then the
        // deletion of the previous frame's elements.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenFrameWithFiftyHotspots)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
