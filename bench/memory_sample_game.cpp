// The player's memory over a whole visit of the sample game: the resident set
// at its peak, at the end of the visit (every frame shown on a private X
// server, the film played) and after a rest on the last frame, with the share
// of it that is library files mapped from disk against the program's own
// (anonymous) memory.
//
// What runs is the real program: the player takes its own folder as the game
// folder, so this program copies the assembled sample game and itself into a
// fresh folder and starts that copy as a child. The child starts as `run`
// does (the welcome window's load, then its Start), opens every frame listed
// in the game's Frames folder in turn and lets each play for a while (sounds,
// timers, the panorama's drawing), plays the film through the hotspot action
// that shows it, rests, and last reads its own figures from /proc and prints
// them.
// Message boxes are answered OK (and counted) so that nothing waits on a hand.
#include "PaintOnScreen.h"
#include "RunBenchmarks.h"
#include "XServer.h"

#include "common/MemoryAllocator.h"
#include "common/PlayerApplication.h"
#include "forms/MessageBox.h"
#include "forms/PictureObject.h"
#include "game/Game.h"
#include "game/GameWindowHandover.h"
#include "media/MediaControls.h"
#include "startup/frmWelcome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const char kTourArgument[] = "--tour-the-sample-game";
// How long each frame plays before the next opens: long enough for its
// sounds to start, its timed events to run and the panorama to draw.
constexpr int kFramePlayMs = 1500;
// After the visit the game rests on its last frame this long, so that what
// the player keeps only while media play (the MIDI synthesizer, some ten
// seconds after its music stopped) is given back.
constexpr int kRestMs = 15000;
// Generous: the whole visit on a loaded machine.
constexpr int kTourDeadlineMs = 180000;
// The Lantern frame's hotspot whose action plays the film.
const char kFilmFrame[] = "Lantern";
constexpr int16_t kFilmHotspot = 2;

// Kilobytes of one "Name:   123 kB" line of a /proc status file.
qint64 kilobytesOf(const QString &line) {
    return line.section(QLatin1Char(':'), 1).trimmed().section(QLatin1Char(' '), 0, 0).toLongLong();
}

qint64 statusKilobytes(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QString &line : QString::fromLatin1(status.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(field))) return kilobytesOf(line);
    return -1;
}

// The resident set split by what backs it: shared-library files, other
// files (fonts, the game's media, locale data) and anonymous memory (heap,
// stacks, pictures, the media libraries' buffers).
struct ResidentSplit {
    qint64 libraries = 0;
    qint64 otherFiles = 0;
    qint64 anonymous = 0;
};

ResidentSplit residentSplit() {
    ResidentSplit split;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return split;
    QString mappedPath;
    QTextStream in(&smaps);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QString first = line.section(QLatin1Char(' '), 0, 0);
        if (first.contains(QLatin1Char('-')) && !first.endsWith(QLatin1Char(':'))) {
            // A mapping's header: address range, permissions, offset, device,
            // inode, then the path, if any.
            mappedPath = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(5).join(QLatin1Char(' '));
            continue;
        }
        if (!line.startsWith(QLatin1String("Rss:"))) continue;
        const qint64 kb = kilobytesOf(line);
        if (mappedPath.startsWith(QLatin1Char('/')) && mappedPath.contains(QLatin1String(".so")))
            split.libraries += kb;
        else if (mappedPath.startsWith(QLatin1Char('/')))
            split.otherFiles += kb;
        else
            split.anonymous += kb;
    }
    return split;
}

// Peak, at the end of the visit, at rest; then what backs the set at rest.
void printFigures(qint64 visitRss, int boxes, qsizetype frames) {
    const ResidentSplit split = residentSplit();
    std::printf("%lld %lld %lld %lld %lld %lld %d %lld\n", statusKilobytes("VmHWM"), visitRss,
                statusKilobytes("VmRSS"), split.libraries, split.otherFiles, split.anonymous, boxes,
                qlonglong(frames));
    std::fflush(stdout);
}

// The child: the visit itself, in the copied game folder. Each step runs from
// a timer after the one before it has played, as a player's clicks would:
// a frame that runs a loop of its own (the panorama) is left from inside it.
int tourTheGame(int argc, char **argv) {
    TuneMemoryAllocator();
    PlayerApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int boxes = 0;
    forms::setMessageBoxPresenter([&boxes](const forms::MessageBoxRequest &request) {
        ++boxes;
        std::fprintf(stderr, "message box: %s\n", qPrintable(request.prompt));
        return forms::vbOK;
    });
    // The steps of the program's own start, as `run` takes them.
    media::registerMediaControls();
    forms::installPictureLoader();
    InstallGameWindowHandover();
    auto *welcome = new frmWelcome;
    welcome->Form_Load();
    if (welcome->Unloaded()) return 2;
    bench::paintOnScreen(*welcome);

    QStringList frames;
    QDirIterator files(QCoreApplication::applicationDirPath() + QStringLiteral("/Frames"),
                       {QStringLiteral("*.fme")}, QDir::Files);
    while (files.hasNext())
        frames.append(QFileInfo(files.next()).completeBaseName());
    frames.sort(Qt::CaseInsensitive);

    // Each step, and how long the game then plays before the next.
    struct Step {
        std::function<void()> action;
        int playMs = kFramePlayMs;
    };
    std::vector<Step> steps;
    // Start, in the game's window at its own size (the private server has
    // no other display mode to change to).
    steps.push_back({[welcome] {
        welcome->chkResolution->setChecked(false);
        welcome->ClickButton(0);
    }});
    for (const QString &frame : frames) {
        steps.push_back({[frame] { Game::instance().OpenFrame(frame, false, 0, 0); }});
        if (frame.compare(QLatin1String(kFilmFrame), Qt::CaseInsensitive) == 0)
            // Returns once the film has played to its end.
            steps.push_back({[] { Game::instance().MakeActionAndConsequences(kFilmHotspot, 0, false); }});
    }
    qint64 visitRss = 0;
    steps.push_back({[&visitRss] { visitRss = statusKilobytes("VmRSS"); }, kRestMs});
    steps.push_back({[&] {
        printFigures(visitRss, boxes, frames.size());
        std::_Exit(0);
    }});

    std::function<void(std::size_t)> run = [&](std::size_t step) {
        steps[step].action();
        // The next step is due before the paint, which may run a frame's own
        // loop (the panorama's) until the next step leaves the frame.
        QTimer::singleShot(steps[step].playMs, [&run, step] { run(step + 1); });
        bench::paintOnScreen(Game::instance());
    };
    QTimer::singleShot(0, [&run] { run(0); });
    return app.exec();
}

bool copyFolder(const QString &from, const QString &to) {
    QDirIterator entries(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target)) return false;
    }
    return true;
}

void BM_SampleGameEveryFrameAndFilm(benchmark::State &state) {
    for (auto _ : state) {
        QTemporaryDir scratch;
        const QString game = scratch.filePath(QStringLiteral("game"));
        const QString self = game + QStringLiteral("/bench_memory");
        if (!copyFolder(QStringLiteral(SAMPLE_GAME_DIR), game) ||
            !QFile::copy(QCoreApplication::applicationFilePath(), self)) {
            state.SkipWithError("cannot copy the sample game");
            break;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The player writes per-user settings: keep them away from the user's.
        environment.insert(QStringLiteral("HOME"), scratch.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path() + QStringLiteral("/.config"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QString::fromLatin1(kTourArgument)});
        if (!child.waitForFinished(kTourDeadlineMs) || child.exitCode() != 0) {
            child.kill();
            child.waitForFinished();
            state.SkipWithError("the visit of the sample game did not finish");
            break;
        }
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
        if (figures.size() != 8) {
            state.SkipWithError("the visit reported no figures");
            break;
        }
        const auto megabytes = [&](int i) { return figures[i].toDouble() / 1024; };
        state.counters["peak_rss_MB"] = megabytes(0);
        state.counters["visited_rss_MB"] = megabytes(1);
        state.counters["rest_rss_MB"] = megabytes(2);
        state.counters["rest_libraries_MB"] = megabytes(3);
        state.counters["rest_other_files_MB"] = megabytes(4);
        state.counters["rest_anonymous_MB"] = megabytes(5);
        state.counters["message_boxes"] = figures[6].toDouble();
        state.counters["frames"] = figures[7].toDouble();
    }
}
BENCHMARK(BM_SampleGameEveryFrameAndFilm)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && qstrcmp(argv[1], kTourArgument) == 0) return tourTheGame(argc, argv);
    bench::PrivateXServer server;
    if (!server.readyOrExplained()) return 1;
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
