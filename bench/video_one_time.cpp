// The one-time video: what share of one processor core an 800x600 video at
// 25 pictures a second takes while the game plays it over its game area and
// waits for its end, as a frame or an action does. The video is made at run
// time by the media layer's encoder from a generated test picture.
#include "BenchGame.h"
#include "MediaFixtures.h"
#include "ProcessorTime.h"
#include "RunBenchmarks.h"

#include "common/PlayerApplication.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/NullOutputs.h"
#include "video/OneTimeVideo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Plays a four-second video stretched over an 800x600 game area and reports
// processor time over wall time from the start to the end of the wait: 1.0
// is a whole core.
void oneTimeVideo800x600ProcessorShare(benchmark::State &state) {
    const QString made = mediafixtures::encode("svga.avi", "testsrc=size=800x600:rate=25:duration=4", "avi");
    if (made.isEmpty()) {
        state.SkipWithError("the fixture video could not be made");
        return;
    }
    QTemporaryDir folder;
    bench::MakeGameFolders(folder.path());
    QFile::copy(made, folder.path() + "/Frames/svga.avi");
    Game &game = bench::StartGame(folder.path() + "/");
    ProjectInformation.ProjectWidth = 800;
    ProjectInformation.ProjectHeight = 600;
    game.ResetAll(false);
    game.show();
    for (auto _ : state) {
        measureProcessorShare(state, [&](const QElapsedTimer &wall) {
            game.PlayMovieWithStop("svga.avi", game.PictureBox, true, 0, 0, 800, 600);
            GameParts::oneTimeVideo(game).WaitWhilePlaying([&] { return wall.elapsed() > 20000; });
            game.StopOneTimeVideoPlayer();
        });
    }
}
BENCHMARK(oneTimeVideo800x600ProcessorShare)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    media::setNullOutputs(true);
    PlayerApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
