// Start-up of the programs as a user starts them, from exec: the `vbs` runner
// on an empty script (to its exit), and the player `run` in the sample game's
// folder to its welcome window painted on a private X server, without and
// with a session bus; beside them, a bare Qt Widgets program to its one
// window painted, the floor that the toolkit alone costs. This program
// watches the server as a client of its own: a window counts as painted once
// the server holds the same picture of it that a settled start shows.
#include "RunBenchmarks.h"
#include "XServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace {

// Generous: a loaded machine may take seconds; the figure is the time taken.
constexpr int kStartDeadlineMs = 30000;
// A start has settled when its window's picture stayed the same this long.
constexpr int kSettledMs = 1000;
// The pause between two looks at the server while waiting for the picture.
constexpr unsigned long kPollMicroseconds = 200;

QProcessEnvironment headlessEnvironment(const QTemporaryDir &home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The player writes per-user settings: keep them away from the user's.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    return environment;
}

void BM_VbsEmptyScript(benchmark::State &state) {
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("empty.vbs"));
    QFile(script).open(QIODevice::WriteOnly);
    const QString vbs = QCoreApplication::applicationDirPath() + QStringLiteral("/vbs");
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(headlessEnvironment(folder));
        process.start(vbs, {script});
        if (!process.waitForFinished(kStartDeadlineMs) || process.exitCode() != 0) {
            state.SkipWithError("vbs did not run the empty script");
            break;
        }
    }
}
BENCHMARK(BM_VbsEmptyScript)->Unit(benchmark::kMillisecond);

// The X server as this program sees it: the shown top-level windows and the
// pictures the server holds of them.
class ScreenWatcher {
public:
    ScreenWatcher() : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect) {
        if (xcb_connection_has_error(connection_.get())) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    }
    bool connected() const { return root_ != 0; }

    // The first viewable child of the root window, 0 when none is shown.
    xcb_window_t shownWindow() const {
        xcb_connection_t *c = connection_.get();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root_), nullptr), std::free);
        if (!tree) return 0;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr),
                std::free);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return children[i];
        }
        return 0;
    }

    // The picture the server holds of the window; empty when it is gone.
    QByteArray picture(xcb_window_t window) const {
        xcb_connection_t *c = connection_.get();
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), std::free);
        if (!geometry) return {};
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                              geometry->height, ~0u),
                                nullptr),
            std::free);
        if (!image) return {};
        return QByteArray(reinterpret_cast<const char *>(xcb_get_image_data(image.get())),
                          xcb_get_image_data_length(image.get()));
    }

    // The picture of the first shown window, empty while none is shown.
    QByteArray shownPicture() const {
        const xcb_window_t window = shownWindow();
        return window ? picture(window) : QByteArray();
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = 0;
};

// The processor time of this program's ended children, in seconds.
double childrenProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QProcessEnvironment playerEnvironment(const QTemporaryDir &home) {
    QProcessEnvironment environment = headlessEnvironment(home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A runtime folder of the player's own, as a desktop gives it; no bus
    // socket in it.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return environment;
}

void startProgram(QProcess &run, const QString &program, const QProcessEnvironment &environment) {
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(QDir::tempPath());
    run.start(program, {});
}

void stopProgram(QProcess &run) {
    run.kill();
    run.waitForFinished();
}

// The shown window's picture once a start of `program` has settled; empty
// when no window settled before the deadline.
QByteArray settledWindowPicture(const ScreenWatcher &screen, const QString &program,
                                const QProcessEnvironment &environment) {
    QProcess run;
    startProgram(run, program, environment);
    QElapsedTimer clock, unchanged;
    clock.start();
    QByteArray picture;
    while (clock.elapsed() < kStartDeadlineMs && run.state() != QProcess::NotRunning) {
        const QByteArray now = screen.shownPicture();
        if (now.isEmpty() || now != picture) {
            picture = now;
            unchanged.start();
        } else if (unchanged.elapsed() >= kSettledMs) {
            stopProgram(run);
            return picture;
        }
        QThread::msleep(10);
    }
    stopProgram(run);
    return {};
}

// A session bus of the benchmark's own, as a desktop gives every program it
// starts; absent when dbus-daemon is not installed.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                       QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(kStartDeadlineMs)) return;
        QElapsedTimer clock;
        clock.start();
        while (!daemon_.canReadLine() && clock.elapsed() < kStartDeadlineMs)
            daemon_.waitForReadyRead(100);
        address_ = QString::fromLocal8Bit(daemon_.readLine()).trimmed();
    }
    ~PrivateSessionBus() {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    const QString &address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

// Starts `program` in `environment` again and again, from exec to its
// window's picture held by the X server.
void measureStartToPaintedWindow(benchmark::State &state, const QString &program,
                                 const QProcessEnvironment &environment) {
    const ScreenWatcher screen;
    if (!screen.connected()) {
        state.SkipWithError("no X server to watch");
        return;
    }
    const QByteArray settled = settledWindowPicture(screen, program, environment);
    if (settled.isEmpty()) {
        state.SkipWithError("the program did not show its window");
        return;
    }
    double processor = 0;
    for (auto _ : state) {
        const double processorBefore = childrenProcessorSeconds();
        QProcess run;
        QElapsedTimer clock;
        clock.start();
        startProgram(run, program, environment);
        bool painted = false;
        while (!painted && run.state() != QProcess::NotRunning && clock.elapsed() < kStartDeadlineMs) {
            painted = screen.shownPicture() == settled;
            if (!painted) QThread::usleep(kPollMicroseconds);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        stopProgram(run);
        processor += childrenProcessorSeconds() - processorBefore;
        if (!painted) {
            state.SkipWithError("the program did not paint its window");
            break;
        }
    }
    // The program's own processor time (with any program it started), up to
    // its end right after the paint: steadier than the wall time on a busy
    // machine.
    state.counters["processor_ms"] = benchmark::Counter(processor * 1000, benchmark::Counter::kAvgIterations);
}

const QString &playerProgram() {
    static const QString program = QStringLiteral(SAMPLE_GAME_DIR "/run");
    return program;
}

// No session bus, as in a bare X session or a build machine.
void BM_RunToWelcomeWindow(benchmark::State &state) {
    QTemporaryDir home;
    measureStartToPaintedWindow(state, playerProgram(), playerEnvironment(home));
}
BENCHMARK(BM_RunToWelcomeWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// With a desktop's session bus, which the toolkit's accessibility bridge
// connects to.
void BM_RunToWelcomeWindowWithSessionBus(benchmark::State &state) {
    const PrivateSessionBus bus;
    if (bus.address().isEmpty()) {
        state.SkipWithError("no dbus-daemon to start a session bus");
        return;
    }
    QTemporaryDir home;
    QProcessEnvironment environment = playerEnvironment(home);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    measureStartToPaintedWindow(state, playerProgram(), environment);
}
BENCHMARK(BM_RunToWelcomeWindowWithSessionBus)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// The floor under BM_RunToWelcomeWindow: a Qt Widgets program that only
// shows a window with a line of text, in the same environment. Its bus
// address is refused at once, as `run` makes the toolkit's look for a bus
// fail when none can be reached, so that neither waits for a launcher.
void BM_BareWidgetsWindow(benchmark::State &state) {
    QTemporaryDir home;
    QProcessEnvironment environment = playerEnvironment(home);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    measureStartToPaintedWindow(
        state, QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window"), environment);
}
BENCHMARK(BM_BareWidgetsWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char **argv) {
    bench::PrivateXServer server;
    if (!server.readyOrExplained()) return 1;
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
