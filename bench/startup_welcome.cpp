// Start-up to the shown welcome window: the project initialisation, the
// layout with the scheme, and the first paint, on the sample game's data.
#include "RunBenchmarks.h"

#include "project/ProjectFolders.h"
#include "startup/frmWelcome.h"

#include "forms/MessageBoxRecorder.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_StartUpToWelcomeWindow(benchmark::State &state) {
    ClearProjectFolders();
    SetProjectFolders(QStringLiteral(SAMPLE_GAME_DIR));
    forms::MessageBoxRecorder boxes;
    for (auto _ : state) {
        frmWelcome welcome;
        welcome.Form_Load();
        QApplication::processEvents();
        benchmark::DoNotOptimize(welcome.grab());
    }
    if (boxes.count() > 0) state.SkipWithError("the sample game showed a message box");
}
BENCHMARK(BM_StartUpToWelcomeWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start-up writes per-user settings: keep them away from the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
