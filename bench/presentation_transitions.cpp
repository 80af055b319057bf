// Frame transitions, animated pictures and sound fades at 800x600, drawn on
// a private X server: a step counts until the server holds its picture. The
// blend primitive, set against a plain copy of the same size; a pass of the
// game's alpha blend and of its slide, from the tick of the transition's loop
// to the painted window, and the capture of the frame into the transition's
// box, each within half a 60 Hz frame (8.3 ms); an animated picture's image
// change, from the animation's timer tick to the painted window; one tick of
// the fade timer moving fades on all seven channels of playing sound players.
#include "BenchGame.h"
#include "MediaFixtures.h"
#include "PaintOnScreen.h"
#include "ProcessorTime.h"
#include "RunBenchmarks.h"
#include "SteppedClock.h"
#include "XServer.h"
#include "common/PlayerApplication.h"
#include "core/ChannelPlayers.h"
#include "forms/AlphaBlend.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/AnimatedPicture.h"
#include "media/SoundPlayerInterface.h"
#include "presentation/FrameTransitions.h"
#include "system/PathResolver.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Passes of one measured transition.
constexpr int kTransitionPasses = 20;
// The transitions' numbers in the frame files.
constexpr int16_t kAlphaBlend = 1;
constexpr int16_t kSlideLeft = 2;

QImage Gradient(int shift) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb((x + shift) & 255, (y + shift) & 255, (x ^ y) & 255));
    return image;
}

// The blend primitive alone.
void BM_BlendConstantAlpha800x600(benchmark::State &state) {
    QImage destination = Gradient(0);
    const QImage source = Gradient(91);
    int alpha = 0;
    for (auto _ : state) {
        forms::blendConstantAlpha(destination, source, alpha);
        alpha = (alpha + 37) & 255;
        benchmark::DoNotOptimize(destination.constBits());
    }
}
BENCHMARK(BM_BlendConstantAlpha800x600)->Unit(benchmark::kMicrosecond);

// A plain copy of the same size, the floor of any pass that redraws the area.
void BM_PlainCopy800x600(benchmark::State &state) {
    QImage destination = Gradient(0);
    const QImage source = Gradient(91);
    for (auto _ : state) {
        std::memcpy(destination.bits(), source.constBits(), source.sizeInBytes());
        benchmark::DoNotOptimize(destination.constBits());
    }
}
BENCHMARK(BM_PlainCopy800x600)->Unit(benchmark::kMicrosecond);

// The same copy drawn through the painter, as the box draws its picture.
void BM_PainterCopy800x600(benchmark::State &state) {
    QImage destination = Gradient(0);
    const QImage source = Gradient(91);
    for (auto _ : state) {
        QPainter(&destination).drawImage(QPoint(0, 0), source);
        benchmark::DoNotOptimize(destination.constBits());
    }
}
BENCHMARK(BM_PainterCopy800x600)->Unit(benchmark::kMicrosecond);

// A game of two frames, "Old" and "New", each an 800x600 picture of its own.
void MakeTwoFrameGame(const QString &folder) {
    using namespace bench;
    MakeGameFolders(folder);
    const std::pair<const char *, int> frames[] = {{"Old", 0}, {"New", 91}};
    for (const auto &[name, shift] : frames) {
        Gradient(shift).save(folder + "/Frames/" + name + ".png");
        WriteValues(folder + "/Frames/" + name + ".fme", {I(1), S(QString(name) + ".png"), B(false), B(false),
                                                          S(""), B(false), I(0), S(""), S(""), I(0)});
        WriteValues(folder + "/FramesData/" + name + ".fm2", {});
    }
}

// The moments a running transition reaches the X server: every read of the
// clock, which starts a pass, and every pause after a blend's pass. Each
// mark first waits until the server holds what was sent before it, so the
// time from a pass's read to the next mark is that pass with its picture
// on the screen.
class PassMarks {
public:
    explicit PassMarks(bench::SteppedClock &clock) {
        clock.onReading = [this] { mark(true); };
        clock.onPause = [this] { mark(false); };
    }
    void clear() { marks_.clear(); }
    // A pass's time in seconds, and the processor time the program took
    // meanwhile.
    struct Pass {
        double seconds;
        double processorSeconds;
    };
    // The first read only starts the clock.
    std::vector<Pass> passes() const {
        std::vector<Pass> found;
        for (std::size_t n = 1; n + 1 < marks_.size(); ++n)
            if (marks_[n].read)
                found.push_back({std::chrono::duration<double>(marks_[n + 1].at - marks_[n].at).count(),
                                 marks_[n + 1].processorAt - marks_[n].processorAt});
        return found;
    }

private:
    struct Mark {
        bool read;
        Clock::time_point at;
        double processorAt;
    };
    void mark(bool read) {
        if (!Game::instance().TransitionRunning) return;
        QGuiApplication::sync();
        marks_.push_back({read, Clock::now(), processorSeconds()});
    }
    std::vector<Mark> marks_;
};

// One pass of the game's transition of `kind` at 800x600, from the clock's
// read that starts it (the tick of the transition's loop) to its picture
// held by the X server: for a blend, the old picture, the new one blended
// over it and the window painted; for a slide, the strip moved and the
// window painted. The fades move on in every pass. Each iteration runs a
// whole transition of a fixed number of passes, the clock stepping by one
// pass at each read; the blend's pauses between passes are not counted.
void MeasureTransitionPasses(benchmark::State &state, int16_t kind) {
    QTemporaryDir folder;
    MakeTwoFrameGame(folder.path());
    Game &game = bench::StartGame(folder.path(), kWidth, kHeight);
    game.show();
    game.OpenFrame("Old", false, 0, 0);
    QCoreApplication::processEvents();
    GameParts::transitions(game).TransitionsDisabled = false;
    constexpr double duration = 1.0;
    bench::SteppedClock clock(std::chrono::duration_cast<sys::Clock::Duration>(
        std::chrono::duration<double>(duration / kTransitionPasses)));
    PassMarks marks(clock);
    const char *next = "New";
    double slowest = 0;
    double processor = 0;
    std::size_t passCount = 0;
    for (auto _ : state) {
        marks.clear();
        game.TransitionStep1(kind);
        game.OpenFrame(next, true, kind, duration);
        next = next == QLatin1String("New") ? "Old" : "New";
        const std::vector<PassMarks::Pass> passes = marks.passes();
        if (passes.empty()) {
            state.SkipWithError("the transition ran no passes");
            break;
        }
        double total = 0;
        for (const PassMarks::Pass &pass : passes) {
            slowest = std::max(slowest, pass.seconds);
            total += pass.seconds;
            processor += pass.processorSeconds;
        }
        passCount += passes.size();
        state.SetIterationTime(total / double(passes.size()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["slowest_pass_ms"] = slowest * 1000;
    // The X server's share is not the program's: it runs in its own process.
    if (passCount > 0) state.counters["processor_ms_per_pass"] = processor / double(passCount) * 1000;
}

void BM_AlphaBlendTransitionPass800x600(benchmark::State &state) {
    MeasureTransitionPasses(state, kAlphaBlend);
}
BENCHMARK(BM_AlphaBlendTransitionPass800x600)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SlideTransitionPass800x600(benchmark::State &state) {
    MeasureTransitionPasses(state, kSlideLeft);
}
BENCHMARK(BM_SlideTransitionPass800x600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first half of a frame change with a transition of the kind given:
// the frame on screen captured into the transition's box and that box shown
// in front of the game area, from the call to the window held by the X
// server.
void BM_FrameCaptureIntoTransitionBox800x600(benchmark::State &state) {
    const auto kind = static_cast<int16_t>(state.range(0));
    QTemporaryDir folder;
    MakeTwoFrameGame(folder.path());
    Game &game = bench::StartGame(folder.path(), kWidth, kHeight);
    game.show();
    game.OpenFrame("Old", false, 0, 0);
    GameParts::transitions(game).TransitionsDisabled = false;
    bench::paintOnScreen(game);
    double processor = 0;
    for (auto _ : state) {
        const Clock::time_point started = Clock::now();
        const double processorStarted = processorSeconds();
        game.TransitionStep1(kind);
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
        processor += processorSeconds() - processorStarted;
        GameParts::transitions(game).AbortPreparedTransition();
        bench::paintOnScreen(game);
    }
    state.counters["processor_ms"] = processor / double(state.iterations()) * 1000;
}
BENCHMARK(BM_FrameCaptureIntoTransitionBox800x600)
    ->Arg(kAlphaBlend)
    ->Arg(kSlideLeft)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Notes the first timer event that reaches a parentless single-shot timer:
// the animation's own timer, which shows the next image when it fires.
class AnimationTick : public QObject {
public:
    AnimationTick() { QCoreApplication::instance()->installEventFilter(this); }
    ~AnimationTick() override { QCoreApplication::instance()->removeEventFilter(this); }
    Clock::time_point at;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (event->type() != QEvent::Timer || at != Clock::time_point{}) return false;
        auto *timer = qobject_cast<QTimer *>(receiver);
        if (timer && timer->isSingleShot() && !timer->parent()) at = Clock::now();
        return false;
    }
};

// An animated 800x600 picture's image change: the animation's timer tick
// reads the next image, the window paints it, the X server holds it.
void BM_AnimatedPictureImage800x600(benchmark::State &state) {
    const QString file =
        mediafixtures::writeGif(QStringLiteral("steps.gif"), kWidth, kHeight,
                                {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta}, 2);
    // A game started by an earlier benchmark confines the player's files to
    // its folders: the picture's folder is let in.
    sys::allowFolder(mediafixtures::folder());
    QWidget window;
    window.resize(kWidth, kHeight);
    media::AnimatedPicture picture(&window);
    picture.setFileName(file);
    picture.setSpeed(100);
    window.show();
    bench::paintOnScreen(window);
    int images = 0;
    QObject::connect(&picture, &media::AnimatedPicture::imageChanged, [&] { ++images; });
    picture.start();
    for (auto _ : state) {
        AnimationTick tick;
        const int before = images;
        while (images == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // The paint the new image asked for, then the round trip.
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - tick.at).count());
    }
    picture.stop();
}
BENCHMARK(BM_AnimatedPictureImage800x600)->UseManualTime()->Unit(benchmark::kMillisecond);

// One fade step on seven channels of playing sound players (the player's
// own, on a null audio output): each channel cross-fades, so two players
// change volume per channel.
void BM_FadeTickSevenChannels(benchmark::State &state) {
    const QString sound = mediafixtures::writeWav(QStringLiteral("theme.wav"), 30);
    // A game started by an earlier benchmark confines the player's files to
    // its folders: the sound's folder is let in.
    sys::allowFolder(mediafixtures::folder());
    Game &game = Game::instance();
    SoundChannelPlayers &players = GameParts::soundPlayers(game);
    for (int i = 0; i <= 7; ++i) {
        media::SoundPlayerInterface *player = game.InitializeMediaPlayerControl(i);
        if (i == 0) continue;
        player->setFileName(sound);
        player->play();
    }
    for (int i = 1; i <= 7; ++i) {
        SoundChannelRecord &channel = players.SoundChannels[i];
        channel.bFade = true;
        channel.sSoundFile = sound;
        channel.iPreviousPlayer = static_cast<int16_t>(8 - i);
        channel.dStartVolume = 8;
        channel.dVolume = 10;
    }
    double fraction = 0;
    for (auto _ : state) {
        players.AudioFadeStep(fraction);
        fraction = fraction >= 0.9 ? 0 : fraction + 0.1;
    }
    for (int i = 1; i <= 7; ++i)
        players.GetMediaPlayerControlRef(i)->stop();
}
BENCHMARK(BM_FadeTickSevenChannels)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    bench::PrivateXServer server;
    if (!server.readyOrExplained()) return 1;
    // The sound players play on a null output: no sound card is needed.
    qputenv("PLAYER_MEDIA_NULL_OUTPUT", "1");
    // The game writes per-user settings: keep them away from the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    PlayerApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
