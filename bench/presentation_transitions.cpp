// Frame transitions, animated pictures and sound fades at 800x600, drawn on
// a private X server: a step counts until the server holds its picture. An
// alpha-blend pass must stay well under the 10 ms pause between passes (goal:
// under 4 ms on one core), set against a plain copy of the same size; a pass
// of a slide transition of the game, from the start of the pass to the moved
// strip painted; an animated picture's image change, from the animation's
// timer tick to the painted window; one tick of the fade timer moving fades
// on all seven channels of playing sound players.
#include "BenchGame.h"
#include "MediaFixtures.h"
#include "PaintOnScreen.h"
#include "RunBenchmarks.h"
#include "XServer.h"
#include "core/ChannelPlayers.h"
#include "forms/AlphaBlend.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/AnimatedPicture.h"
#include "media/SoundPlayerInterface.h"
#include "presentation/FrameTransitions.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Passes of one measured slide transition.
constexpr int kSlidePasses = 20;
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

// One whole pass of the alpha blend on a shown box: clear to the old
// picture, blend the new one, refresh.
void BM_AlphaBlendPass800x600(benchmark::State &state) {
    forms::PictureBox where;
    where.setBorderStyle(0);
    where.resize(kWidth, kHeight);
    where.setPicture(Gradient(0));
    where.show();
    const QImage newPicture = Gradient(91);
    int alpha = 0;
    for (auto _ : state) {
        where.Cls();
        where.BlendPicture(newPicture, alpha);
        bench::paintOnScreen(where);
        alpha = (alpha + 37) & 255;
    }
}
BENCHMARK(BM_AlphaBlendPass800x600)->Unit(benchmark::kMicrosecond);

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

// One pass of the game's slide transition: the strip moved and painted, the
// fades moved on, up to the X server holding the picture. Each iteration
// runs a whole slide of a fixed number of passes, its clock stepping by one
// pass at each read; the read that starts a pass first waits for the server,
// so the time between two reads is one pass with its picture on the screen.
void BM_SlideTransitionPass800x600(benchmark::State &state) {
    QTemporaryDir folder;
    MakeTwoFrameGame(folder.path());
    Game &game = bench::StartGame(folder.path(), kWidth, kHeight);
    game.show();
    game.OpenFrame("Old", false, 0, 0);
    QCoreApplication::processEvents();
    FrameTransitions &transitions = GameParts::transitions(game);
    transitions.TransitionsDisabled = false;
    constexpr double duration = 1.0;
    std::vector<Clock::time_point> reads;
    transitions.Clock = [&] {
        QGuiApplication::sync();
        reads.push_back(Clock::now());
        return double(reads.size() - 1) * duration / kSlidePasses;
    };
    const char *next = "New";
    double slowest = 0;
    for (auto _ : state) {
        reads.clear();
        game.TransitionStep1(kSlideLeft);
        game.OpenFrame(next, true, kSlideLeft, duration);
        next = next == QLatin1String("New") ? "Old" : "New";
        // The first read starts the clock; every later one starts a pass.
        if (reads.size() < 3) {
            state.SkipWithError("the slide ran no passes");
            break;
        }
        for (std::size_t n = 2; n < reads.size(); ++n)
            slowest = std::max(slowest, std::chrono::duration<double>(reads[n] - reads[n - 1]).count());
        const double passes = double(reads.size() - 2);
        state.SetIterationTime(std::chrono::duration<double>(reads.back() - reads[1]).count() / passes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["slowest_pass_ms"] = slowest * 1000;
}
BENCHMARK(BM_SlideTransitionPass800x600)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    if (!server.running()) {
        bench::PrivateXServer::reportMissing();
        return 1;
    }
    // The sound players play on a null output: no sound card is needed.
    qputenv("PLAYER_MEDIA_NULL_OUTPUT", "1");
    // The game writes per-user settings: keep them away from the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
