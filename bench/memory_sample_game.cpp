// The player's memory over a whole visit of the sample game: the resident set
// at its peak, at the end of the visit (every frame shown on a private X
// server, the film played, the panorama looked at) and after a rest on the
// last frame, with the share of it that is library files mapped from disk
// against the program's own (anonymous) memory.
//
// What runs is the real program: the player takes its own folder as the game
// folder, so this program copies the assembled sample game and itself into a
// fresh folder and starts that copy as a child. The child starts as `run`
// does (the welcome window's load, then its Start) and goes through the game
// as a player does, by clicks on the hotspots: every frame is reached by the
// hotspot that leads there, the film plays from the hotspot that shows it,
// and the panorama is left by a click on its door. Each click lets the game
// play for a while (sounds, timers, the panorama's drawing). After a rest the
// child reads its own figures from /proc and prints them.
// Message boxes are answered OK (and counted) so that nothing waits on a hand.
#include "LeftClick.h"
#include "PaintOnScreen.h"
#include "RunBenchmarks.h"
#include "XServer.h"

#include "common/MemoryAllocator.h"
#include "common/PlayerApplication.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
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
#include <set>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const char kTourArgument[] = "--tour-the-sample-game";
// How long the game plays after each click: long enough for a frame's
// sounds to start, its timed events to run and the panorama to draw.
constexpr int kClickPlayMs = 1500;
// After the visit the game rests on its last frame this long, so that what
// the player keeps only while media play (the MIDI synthesizer, some ten
// seconds after its music stopped) is given back.
constexpr int kRestMs = 15000;
// Generous: the whole visit on a loaded machine.
constexpr int kTourDeadlineMs = 180000;

// The visit: each click on a hotspot of the frame on screen, by the
// hotspot's number, in the order a player takes them. The first frame is the
// shore; its door leads up to the lighthouse, its ladder to the lantern room
// (where the projector shows the film and the logbook opens), and the
// lighthouse's stairs to the panorama, whose door leads back down.
struct HotspotClick {
    const char *frame;
    int16_t hotspot;
    // The click opens the panorama, whose own loop runs the game from then
    // on, inside the click's handler.
    bool opensPanorama = false;
};
constexpr HotspotClick kTour[] = {
    {"Shore", 1},            // the boat
    {"Shore", 2},            // the gull: a feather
    {"Shore", 4},            // the rock pool
    {"Tidepool", 1},         // the crab
    {"Tidepool", 2},         // the shell
    {"Tidepool", 3},         // back to the shore
    {"Shore", 3},            // the door: the lighthouse
    {"Lighthouse", 3},       // the ladder: the lantern room
    {"Lantern", 1},          // the flame
    {"Lantern", 2},          // the projector: the film, to its end
    {"Lantern", 4},          // the logbook
    {"Logbook", 1},          // closed: back to the lantern room
    {"Lantern", 3},          // the stairs: back to the lighthouse
    {"Lighthouse", 2, true}, // the stairs: the panorama
};

// Clicks the step's hotspot and returns once its action ended (the film's:
// once it played). A click meant for another frame than the one on screen is
// counted in `astray`, not made.
void clickHotspot(const HotspotClick &step, int &astray) {
    if (Game::instance().CurrentFrameName.compare(QLatin1String(step.frame), Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "the tour expected %s, not %s\n", step.frame,
                     qPrintable(Game::instance().CurrentFrameName));
        ++astray;
        return;
    }
    bench::leftClick(&Game::instance().Area().at(step.hotspot), QPointF(2, 2));
}

// A click in the middle of the panorama, where its door stands: the control
// drawn there over the game area takes it.
void clickPanoramaDoor() {
    forms::PictureBox *area = Game::instance().PictureBox;
    const QPoint middle(area->width() / 2, area->height() / 2);
    QWidget *panorama = area->childAt(middle);
    if (panorama) bench::leftClick(panorama, panorama->mapFrom(area, middle));
}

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

// Peak, at the end of the visit, at rest; then what backs the set at rest;
// then the message boxes, the frames shown and the frames missed or steps
// gone astray.
void printFigures(qint64 visitRss, int boxes, qsizetype frames, int astray) {
    const ResidentSplit split = residentSplit();
    std::printf("%lld %lld %lld %lld %lld %lld %d %lld %d\n", statusKilobytes("VmHWM"), visitRss,
                statusKilobytes("VmRSS"), split.libraries, split.otherFiles, split.anonymous, boxes,
                qlonglong(frames), astray);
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
        frames.append(QFileInfo(files.next()).completeBaseName().toLower());

    // Each step, and how long the game then plays before the next.
    struct Step {
        std::function<void()> action;
        int playMs = kClickPlayMs;
        // The action returns only once the panorama it opens is left.
        bool loopsInside = false;
    };
    std::vector<Step> steps;
    // The frames on screen when a step begins.
    std::set<QString> shown;
    // Start, in the game's window at its own size (the private server has
    // no other display mode to change to).
    steps.push_back({[welcome] {
        welcome->chkResolution->setChecked(false);
        welcome->ClickButton(0);
    }});
    int missed = 0;
    for (const HotspotClick &step : kTour)
        steps.push_back({[step, &missed] { clickHotspot(step, missed); }, kClickPlayMs, step.opensPanorama});
    steps.push_back({[] { clickPanoramaDoor(); }});
    qint64 visitRss = 0;
    steps.push_back(
        {[&] {
             visitRss = statusKilobytes("VmRSS");
             // The panorama's door has led back down to the shore.
             if (Game::instance().CurrentFrameName.compare(QLatin1String("Shore"), Qt::CaseInsensitive) != 0)
                 ++missed;
         },
         kRestMs});
    steps.push_back({[&] {
        int unseen = missed;
        for (const QString &frame : frames)
            unseen += shown.count(frame) ? 0 : 1;
        printFigures(visitRss, boxes, qsizetype(shown.size()), unseen);
        std::_Exit(0);
    }});

    std::function<void(std::size_t)> run = [&](std::size_t step) {
        // The frame on screen as the step begins.
        if (!Game::instance().CurrentFrameName.isEmpty())
            shown.insert(Game::instance().CurrentFrameName.toLower());
        const auto next = [&run, step, &steps] {
            QTimer::singleShot(steps[step].playMs, [&run, step] { run(step + 1); });
        };
        // A step whose action goes on inside the panorama's own loop has the
        // next step due from in there.
        if (steps[step].loopsInside) next();
        steps[step].action();
        // The next step is due before the paint, which may run a frame's own
        // loop (the panorama's) until the next step leaves the frame.
        if (!steps[step].loopsInside) next();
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
        if (figures.size() != 9) {
            state.SkipWithError("the visit reported no figures");
            break;
        }
        if (figures[8].toInt() != 0) {
            state.SkipWithError("the visit went astray: a click did not lead where the game leads");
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
