// Start-up of the programs as a user starts them, from exec: the `vbs` runner
// on an empty script (to its exit), and the player `run` in the sample game's
// folder (to its welcome window shown, which it reports by writing a picture
// of it to the file PLAYER_SCREENSHOT_FILE names).
#include "RunBenchmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

// Generous: a loaded machine may take seconds; the figure is the time taken.
constexpr int StartDeadlineMs = 30000;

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
        if (!process.waitForFinished(StartDeadlineMs) || process.exitCode() != 0) {
            state.SkipWithError("vbs did not run the empty script");
            break;
        }
    }
}
BENCHMARK(BM_VbsEmptyScript)->Unit(benchmark::kMillisecond);

void BM_RunToWelcomeWindow(benchmark::State &state) {
    QTemporaryDir home;
    const QString shown = home.filePath(QStringLiteral("welcome.png"));
    QProcessEnvironment environment = headlessEnvironment(home);
    environment.insert(QStringLiteral("PLAYER_SCREENSHOT_FILE"), shown);
    for (auto _ : state) {
        QFile::remove(shown);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory(QDir::tempPath());
        QElapsedTimer clock;
        clock.start();
        run.start(QStringLiteral(SAMPLE_GAME_DIR "/run"), {});
        while (!QFile::exists(shown) && run.state() != QProcess::NotRunning &&
               clock.elapsed() < StartDeadlineMs)
            QThread::usleep(200);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        const bool welcomed = QFile::exists(shown);
        run.kill();
        run.waitForFinished();
        if (!welcomed) {
            state.SkipWithError("run did not show its welcome window");
            break;
        }
    }
}
BENCHMARK(BM_RunToWelcomeWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
