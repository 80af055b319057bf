// Opening a frame with 50 picture hotspots once the pictures are in the file
// cache, to the frame painted in the shown game window on a private X server:
// the whole frame build must fit well inside one 60 Hz refresh.
#include "BenchGame.h"
#include "RunBenchmarks.h"
#include "XServer.h"

#include "common/PlayerApplication.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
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

// Counts the paints of the game area, the proof that a new frame reached
// the window rather than only the game's state.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *area) : area_(area) { area->installEventFilter(this); }
    ~PaintCounter() override { area_->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }

private:
    QWidget *area_;
};

void BM_OpenFrameWithFiftyHotspots(benchmark::State &state) {
    QTemporaryDir folder;
    MakeGame(folder.path());
    Game &game = bench::StartGame(folder.path());
    game.show();
    game.OpenFrame("Hall", false, 0, 0); // warms the file cache
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    PaintCounter counter(game.PictureBox);
    for (auto _ : state) {
        const int paintsBefore = counter.paints;
        game.OpenFrame("Hall", false, 0, 0);
        // What the event loop does between two frames: pending events (the
        // paint of the new frame among them), then the deletion of the
        // previous frame's elements. The round trip waits until the X server
        // holds the painted picture.
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (counter.paints == paintsBefore) {
            state.SkipWithError("the new frame was not painted");
            break;
        }
    }
    state.counters["paints"] = benchmark::Counter(double(counter.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenFrameWithFiftyHotspots)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    bench::PrivateXServer server;
    if (!server.readyOrExplained()) return 1;
    PlayerApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
