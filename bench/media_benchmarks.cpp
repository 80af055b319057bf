// The media controls: how long a script waits between setting a sound's file
// name and reading that it plays, how long a short sound really plays (once
// and three times over) and a short video twice, how long a file that cannot
// be played takes to be refused, and what share of one processor core a
// 640x480 video takes while it plays in real time.
#include "ProcessorTime.h"
#include "RunBenchmarks.h"

#include "MediaFixtures.h"

#include "automation/VbError.h"
#include "media/NullOutputs.h"
#include "media/PlayState.h"
#include "media/SoundPlayer.h"
#include "media/VideoPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

void soundFileNameToPlaying(benchmark::State &state, QString (*fixture)()) {
    const QString path = fixture();
    media::SoundPlayer player;
    player.setFileName(path); // the first load also sets up the player
    for (auto _ : state) {
        player.setFileName(path);
        if (player.playState() != media::Playing) state.SkipWithError("not playing");
    }
    player.stop();
}
BENCHMARK_CAPTURE(soundFileNameToPlaying, wav, &mediafixtures::wav300ms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(soundFileNameToPlaying, mp3, &mediafixtures::mp3300ms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(soundFileNameToPlaying, midi, &mediafixtures::midi250ms)->Unit(benchmark::kMillisecond);

// Starts `path` on the player and answers how long it played, waiting 20 s
// at the most.
template <typename Player>
double secondsUntilPlayEnds(Player &player, const QString &path) {
    QElapsedTimer wall;
    wall.start();
    player.setFileName(path);
    while (player.playState() == media::Playing && wall.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return wall.nsecsElapsed() / 1e9;
}

// The wall time from setting the file to the player's own stop: about the
// sound's length times the play count (0.3 s a play for the wav, mp3 and ogg
// fixtures, 0.25 s for the MIDI one); far less means the end came before the
// sound could be heard.
void soundPlaysItsLength(benchmark::State &state, QString (*fixture)(), int playCount) {
    const QString path = fixture();
    media::SoundPlayer player;
    player.setPlayCount(playCount);
    for (auto _ : state)
        state.SetIterationTime(secondsUntilPlayEnds(player, path));
}

// Real media take real time: three plays each, timed by the wall clock.
void threeRealPlays(benchmark::internal::Benchmark *timed) {
    timed->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(soundPlaysItsLength, wav_once, &mediafixtures::wav300ms, 1)->Apply(threeRealPlays);
BENCHMARK_CAPTURE(soundPlaysItsLength, mp3_once, &mediafixtures::mp3300ms, 1)->Apply(threeRealPlays);
BENCHMARK_CAPTURE(soundPlaysItsLength, ogg_once, &mediafixtures::ogg300ms, 1)->Apply(threeRealPlays);
BENCHMARK_CAPTURE(soundPlaysItsLength, midi_once, &mediafixtures::midi250ms, 1)->Apply(threeRealPlays);
BENCHMARK_CAPTURE(soundPlaysItsLength, wav_thrice, &mediafixtures::wav300ms, 3)->Apply(threeRealPlays);
BENCHMARK_CAPTURE(soundPlaysItsLength, midi_thrice, &mediafixtures::midi250ms, 3)->Apply(threeRealPlays);

// The same for a 0.4-second video played twice, rewinding at its end: about
// 0.8 s.
void videoPlaysItsLength(benchmark::State &state) {
    const QString path = mediafixtures::aviRed400ms();
    media::VideoPlayer player;
    player.resize(32, 24);
    player.setPlayCount(2);
    player.setAutoRewind(true);
    for (auto _ : state)
        state.SetIterationTime(secondsUntilPlayEnds(player, path));
}
BENCHMARK(videoPlaysItsLength)->Apply(threeRealPlays);

// How long setting a file that is missing or no sound takes to raise its error.
void unplayableSoundRefused(benchmark::State &state, const char *name, const char *bytes) {
    const QString path =
        bytes ? mediafixtures::writeBytes(name, bytes) : mediafixtures::folder() + QStringLiteral("/") + name;
    media::SoundPlayer player;
    for (auto _ : state) {
        try {
            player.setFileName(path);
            state.SkipWithError("played");
            return;
        } catch (const automation::VbError &) {
        }
    }
}
BENCHMARK_CAPTURE(unplayableSoundRefused, missing, "nothing-here.wav", nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unplayableSoundRefused, text_as_wav, "text.wav", "this is no sound at all\r\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unplayableSoundRefused, text_as_mid, "text.mid", "no tune")->Unit(benchmark::kMillisecond);

// Plays a three-second 640x480 video (25 pictures a second) in a widget of
// its size and reports processor time over wall time: 1.0 is a whole core.
void video640x480ProcessorShare(benchmark::State &state) {
    const QString path = mediafixtures::encode("vga.avi", "testsrc=size=640x480:rate=25:duration=3", "avi");
    if (path.isEmpty()) {
        state.SkipWithError("the fixture video could not be made");
        return;
    }
    for (auto _ : state) {
        media::VideoPlayer player;
        player.resize(640, 480);
        player.show();
        player.setAutoStart(false);
        player.setFileName(path);
        measureProcessorShare(state, [&](const QElapsedTimer &wall) {
            player.play();
            while (player.playState() == media::Playing && wall.elapsed() < 20000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QThread::msleep(1);
            }
        });
    }
}
BENCHMARK(video640x480ProcessorShare)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    media::setNullOutputs(true);
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
