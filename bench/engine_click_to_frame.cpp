// A click on a hotspot whose action is a script that calls some of the
// game's procedures and ends by changing frame, from the mouse event to the
// new frame's pixels held by the X server (a private Xvfb), with 50 picture
// hotspots and 20 text labels a frame, 200 variables and 2,000 lines of
// project procedures, and the pictures in the file cache. Goal: within half a
// 60 Hz refresh (8.3 ms).
#include "ActionFixtures.h"
#include "BenchGame.h"
#include "GameFolderBuilder.h"
#include "ProcessorTime.h"
#include "RunBenchmarks.h"
#include "XServer.h"

#include "common/PlayerApplication.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "project/FrameDescriptions.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include <chrono>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

constexpr int kHotspots = 50;
constexpr int kLabels = 20;

// A frame with a picture background, 50 picture hotspots, 20 labels, and a
// first hotspot whose script goes to `next`.
void MakeFrame(const fixture::GameFolderBuilder &game, const QString &name, const QString &next,
               QColor colour) {
    const QString folder = game.folder();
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
    fixture::ActionRecordValues action;
    action.scriptOn = true;
    action.script = ScriptedHotspotText(next);
    fixture::writeHotspotActions(game, name, {action});
}

void MakeGame(const fixture::GameFolderBuilder &game) {
    MakeGameFolders(game.folder());
    const auto [integers, variants] = ScriptedGameVariables();
    game.writeVariables(integers, variants);
    game.writeProcedures(ScriptedGameProcedures(), false, "Bench");
    SaveItemPictures(game.folder(), kHotspots);
    MakeFrame(game, "East", "West", Qt::darkCyan);
    MakeFrame(game, "West", "East", Qt::darkMagenta);
}

// Sets the game's folders back an hour, as an installed game's are: they
// last changed long before play. A folder changed within the file system's
// clock step of a look could still change unseen, so the player reads its
// listing again at each name it lacks (a frame's merged-file variants, its
// inventory file); left as the benchmark just wrote them, the folders would
// be read again on every click of the measurement.
void SetFoldersAnHourBack(const QString &folder) {
    const timespec anHourAgo{::time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    QStringList folders{folder};
    QDirIterator inside(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (inside.hasNext())
        folders << inside.next();
    for (const QString &each : folders)
        ::utimensat(AT_FDCWD, QFile::encodeName(each).constData(), times, 0);
}

// Notes when the new frame's pixels are held by the X server: a one-pixel
// widget above the frame's elements notes the paint pass that draws the new
// frame (it paints last in it), and the window's update request that ran
// that pass (it ends by sending the picture) is followed by a round trip
// that returns once the X server has drawn it. The click's handler goes on
// with the press's settling wait, in which the paint happens; the time
// counted ends at the round trip.
class ShownMarker : public QWidget {
public:
    explicit ShownMarker(QWidget *area) : QWidget(area) { qApp->installEventFilter(this); }
    bool armed = false;
    bool painted = false;
    Clock::time_point shown;

protected:
    void paintEvent(QPaintEvent *) override {
        if (armed) painted = true;
    }
    bool eventFilter(QObject *target, QEvent *event) override {
        if (!armed || event->type() != QEvent::UpdateRequest || target != window()) return false;
        target->event(event); // the paint pass, through QObject::event, which is public
        if (painted) {
            QGuiApplication::sync();
            shown = Clock::now();
            armed = false;
        }
        return true;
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
    fixture::GameFolderBuilder folder;
    MakeGame(folder);
    Game &game = bench::StartGame(folder.folder());
    game.show();
    // Both frames once, so that their files and pictures are cached.
    game.OpenFrame("West", false, 0, 0);
    game.OpenFrame("East", false, 0, 0);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    SetFoldersAnHourBack(folder.folder());
    auto *watch = new ShownMarker(game.PictureBox);
    watch->setGeometry(0, 0, 1, 1);
    watch->show();
    watch->raise();
    const double processorStart = processorSeconds();
    for (auto _ : state) {
        const QString before = CurrentFrameName;
        watch->painted = false;
        watch->shown = {};
        watch->armed = true;
        const auto start = Clock::now();
        Press(&game.Area().at(1));
        while (watch->shown == Clock::time_point{})
            QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(watch->shown - start).count());
        if (CurrentFrameName == before) state.SkipWithError("the click did not change the frame");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["processor_ms"] =
        benchmark::Counter((processorSeconds() - processorStart) * 1000, benchmark::Counter::kAvgIterations);
    // What the X server holds under the game area's free corner must be the
    // background of the frame the last click opened. It is read through the
    // game window: asking the game area for a window id of its own would make
    // it a native window for the runs that follow, as no game area is.
    const QPoint corner = game.PictureBox->mapTo(&game, QPoint(620, 470));
    const QColor shown =
        game.screen()->grabWindow(game.winId(), corner.x(), corner.y(), 1, 1).toImage().pixelColor(0, 0);
    const QColor expected = CurrentFrameName == "East" ? QColor(Qt::darkCyan) : QColor(Qt::darkMagenta);
    if (shown != expected) state.SkipWithError("the X server does not show the new frame's background");
}
BENCHMARK(BM_ClickToNewFramePainted)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    bench::PrivateXServer server;
    if (!server.readyOrExplained()) return 1;
    PlayerApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
