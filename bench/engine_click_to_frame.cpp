// A click on a hotspot whose action is a script that calls some of the
// game's procedures and ends by changing frame, from the press the X server
// (a private Xvfb) receives to the new frame's pixels held by it, in the
// scripted game of ScriptedGame.h: photograph backgrounds and hotspot
// pictures, 50 hotspots and 20 labels a frame, a frame script, and the
// pictures in the file cache. The game has its own pointer, a cursor file
// in Icons\, as most games have; each measured click alternates with one
// under the system pointer, for the pointer's share of the click. Goal: the
// click within half a 60 Hz refresh (8.3 ms), the pointer costing at most
// 15% more than the system pointer.
#include "BenchGame.h"
#include "CursorFiles.h"
#include "ProcessorTime.h"
#include "RunBenchmarks.h"
#include "ScriptedGame.h"
#include "XServer.h"
#include "XTestPointer.h"

#include "common/PlayerApplication.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QScreen>

#include <chrono>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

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

// The time and processor time of clicks under one pointer.
struct ClickTimes {
    double seconds = 0;
    double processorSeconds = 0;
};

// Gives the window the project's pointer or the system pointer, as a game
// with or without a pointer of its own has at start; the frame a click opens
// builds its hotspots with it.
void UsePointer(Game &game, bool projectPointer) {
    ProjectInformation.DefaultCursorName = projectPointer ? "pointer.cur" : "DEFAULT";
    game.ResetDefaultPointer();
    QCoreApplication::processEvents();
}

// One click on hotspot 1: the pointer moved onto it, then the press through
// the X server, timed to the new frame held by it; the release comes after.
// Clicks follow each other faster than a player's, so each is made at
// another point of the hotspot than the one before, or the two would make
// a double click. False when no new frame was shown within seconds.
bool Click(Game &game, XTestPointer &mouse, ShownMarker &watch, ClickTimes &times) {
    static bool nearCorner = false;
    nearCorner = !nearCorner;
    mouse.moveTo(game.Area().at(1).mapToGlobal(nearCorner ? QPoint(8, 8) : QPoint(40, 70)));
    QCoreApplication::processEvents();
    const QString before = Game::instance().CurrentFrameName;
    watch.painted = false;
    watch.shown = {};
    watch.armed = true;
    const double processorStart = processorSeconds();
    const auto start = Clock::now();
    mouse.pressLeft();
    const auto deadline = start + std::chrono::seconds(10);
    while (watch.shown == Clock::time_point{} && Clock::now() < deadline)
        QCoreApplication::processEvents();
    if (watch.shown == Clock::time_point{}) {
        return false;
    }
    times.processorSeconds += processorSeconds() - processorStart;
    times.seconds += std::chrono::duration<double>(watch.shown - start).count();
    mouse.releaseLeft();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Game::instance().CurrentFrameName != before;
}

void BM_ClickToNewFramePainted(benchmark::State &state) {
    fixture::GameFolderBuilder folder;
    MakeScriptedGame(folder);
    UseProjectPointer(folder.folder(),
                      fixture::pointerFile(fixture::PointerKind::Cursor, {32, 32}, 32, {2, 2}));
    Game &game = bench::StartGame(folder.folder());
    game.show();
    // Both frames once, so that their files and pictures are cached.
    game.OpenFrame("West", false, 0, 0);
    game.OpenFrame("East", false, 0, 0);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    SetFoldersAnHourBack(folder.folder());
    if (game.Area().at(1).cursor().shape() != Qt::BitmapCursor) {
        state.SkipWithError("the hotspots do not show the project's pointer");
        return;
    }
    auto *watch = new ShownMarker(game.PictureBox);
    watch->setGeometry(0, 0, 1, 1);
    watch->show();
    watch->raise();
    XTestPointer mouse;
    if (!mouse.ready()) {
        state.SkipWithError("the X server has no XTEST extension");
        return;
    }
    ClickTimes projectPointer, systemPointer;
    for (auto _ : state) {
        const double before = projectPointer.seconds;
        UsePointer(game, true);
        const bool shown = Click(game, mouse, *watch, projectPointer);
        state.SetIterationTime(projectPointer.seconds - before);
        UsePointer(game, false);
        if (!shown || !Click(game, mouse, *watch, systemPointer)) {
            state.SkipWithError("the click did not show a new frame");
            break;
        }
    }
    const auto perClick = benchmark::Counter::kAvgIterations;
    state.counters["processor_ms"] = benchmark::Counter(projectPointer.processorSeconds * 1000, perClick);
    state.counters["system_pointer_ms"] = benchmark::Counter(systemPointer.seconds * 1000, perClick);
    state.counters["system_pointer_processor_ms"] =
        benchmark::Counter(systemPointer.processorSeconds * 1000, perClick);
    if (systemPointer.seconds > 0)
        state.counters["pointer_ratio"] = projectPointer.seconds / systemPointer.seconds;
    // What the X server holds under the game area's free corner must be the
    // background of the frame the last click opened. It is read through the
    // game window: asking the game area for a window id of its own would make
    // it a native window for the runs that follow, as no game area is.
    const QPoint freeCorner(639, 479);
    const QPoint corner = game.PictureBox->mapTo(&game, freeCorner);
    const QColor shown =
        game.screen()->grabWindow(game.winId(), corner.x(), corner.y(), 1, 1).toImage().pixelColor(0, 0);
    const QColor expected =
        QImage(folder.folder() + "/Frames/" + BackgroundOf(Game::instance().CurrentFrameName))
            .pixelColor(freeCorner);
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
