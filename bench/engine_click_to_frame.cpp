// A click on a hotspot whose action changes frame, from the mouse event to
// the new frame painted, with 50 picture hotspots and 20 text labels a frame
// and the pictures in the file cache: the whole road must fit well inside one
// 60 Hz refresh.
#include "BenchGame.h"
#include "RunBenchmarks.h"

#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "project/FrameDescriptions.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <chrono>

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

constexpr int kHotspots = 50;
constexpr int kLabels = 20;

// A frame with a picture background, 50 picture hotspots, 20 labels, and a
// first hotspot whose action goes to `next`.
void MakeFrame(const QString &folder, const QString &name, const QString &next, QColor colour) {
    QImage background(640, 480, QImage::Format_RGB32);
    background.fill(colour);
    background.save(folder + "/Frames/" + name + ".png");
    WriteValues(folder + "/Frames/" + name + ".fme",
                {I(1), S(name + ".png"), B(false), B(false), S(""), B(false), I(0), S(""), S(""), I(0)});
    std::vector<Variant> hotspots;
    for (int n = 0; n < kHotspots; ++n) {
        const QString picture = QString("item%1.png").arg(n);
        const int x = (n % 10) * 60 * 15, y = (n / 10) * 80 * 15;
        AppendRecordHeader(hotspots, "hotspot");
        Append(hotspots, {I(x), I(y), I(40 * 15), I(40 * 15), I(0), B(true), S(picture), I(0), S(""), I(0),
                          I(0), I(0), S("----- SEPARATOR -----")});
    }
    WriteValues(folder + "/FramesData/" + name + ".fm2", hotspots);
    std::vector<Variant> labels;
    for (int n = 0; n < kLabels; ++n) {
        AppendRecordHeader(labels, "label");
        Append(labels, {S(QString("Label number %1").arg(n)), I(20 * 15), I((20 + n * 22) * 15),
                        B(n % 2 == 0), B(false), S("Arial"), I(12), B(false), B(false), I(0xFFFFFF), I(0)});
    }
    WriteValues(folder + "/FramesData/" + name + ".fm1", labels);
    std::vector<Variant> actions;
    AppendRecordHeader(actions, "hotspot");
    Append(actions, {I(0), S(""), I(0), I(0), I(0), I(0), S(""), I(0), S(""), I(0), I(0), I(1), S(next),
                     S("----- SEPARATOR -----")});
    WriteValues(folder + "/FramesData/" + name + ".fm3", actions);
}

void MakeGame(const QString &folder) {
    MakeGameFolders(folder);
    SaveItemPictures(folder, kHotspots);
    MakeFrame(folder, "East", "West", Qt::darkCyan);
    MakeFrame(folder, "West", "East", Qt::darkMagenta);
}

// Notes when the game area has been painted after the click: a one-pixel
// widget above the frame's elements, painted last in the pass that paints
// the new frame.
class PaintMarker : public QWidget {
public:
    using QWidget::QWidget;
    bool armed = false;
    Clock::time_point painted;

protected:
    void paintEvent(QPaintEvent *) override {
        if (!armed) return;
        armed = false;
        painted = Clock::now();
    }
};

void Press(QWidget *target) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void BM_ClickToNewFramePainted(benchmark::State &state) {
    QTemporaryDir folder;
    MakeGame(folder.path());
    Game &game = bench::StartGame(folder.path());
    game.show();
    // Both frames once, so that their files and pictures are cached.
    game.OpenFrame("West", false, 0, 0);
    game.OpenFrame("East", false, 0, 0);
    QCoreApplication::processEvents();
    auto *watch = new PaintMarker(game.PictureBox);
    watch->setGeometry(0, 0, 1, 1);
    watch->show();
    watch->raise();
    for (auto _ : state) {
        const QString before = CurrentFrameName;
        watch->painted = {};
        watch->armed = true;
        const auto start = Clock::now();
        Press(&game.Area().at(1));
        while (watch->painted == Clock::time_point{})
            QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(watch->painted - start).count());
        if (CurrentFrameName == before) state.SkipWithError("the click did not change the frame");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ClickToNewFramePainted)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
