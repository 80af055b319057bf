// Frame transitions and sound fades: one alpha-blend pass over an 800x600
// game area must stay well under the 10 ms pause between passes (goal: under
// 4 ms on one core), set against a plain copy of the same size; one tick of
// the fade timer moving fades on all seven channels.
#include "RunBenchmarks.h"
#include "engine/ChannelPlayers.h"
#include "engine/Game.h"
#include "forms/AlphaBlend.h"
#include "forms/PictureBox.h"
#include "media/SoundPlayerInterface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstring>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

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
        where.repaint();
        alpha = (alpha + 37) & 255;
    }
}
BENCHMARK(BM_AlphaBlendPass800x600)->Unit(benchmark::kMicrosecond);

// A player that keeps its state and nothing else, so the tick is measured
// without any sound output behind it.
class StatePlayer : public media::SoundPlayerInterface {
public:
    QString fileName() const override { return file_; }
    void setFileName(const QString &path) override { file_ = path; }
    int playCount() const override { return count_; }
    void setPlayCount(int count) override { count_ = count; }
    int volume() const override { return volume_; }
    void setVolume(int hundredthsDb) override { volume_ = hundredthsDb; }
    int playState() const override { return 2; }
    void play() override {}
    void stop() override {}
    bool enableContextMenu() const override { return false; }
    void setEnableContextMenu(bool) override {}

private:
    QString file_;
    int count_ = 1;
    int volume_ = 0;
};

// One fade step on seven channels: each cross-fades, so two players change
// volume per channel.
void BM_FadeTickSevenChannels(benchmark::State &state) {
    media::setSoundPlayerFactory([] { return std::make_unique<StatePlayer>(); });
    Game &game = Game::instance();
    SoundChannelPlayers &sound = game.soundPlayers();
    for (int i = 0; i <= 7; ++i)
        game.InitializeMediaPlayerControl(i);
    for (int i = 1; i <= 7; ++i) {
        SoundChannelRecord &channel = sound.SoundChannels[i];
        channel.bFade = true;
        channel.sSoundFile = QStringLiteral("theme.wav");
        channel.iPreviousPlayer = static_cast<int16_t>(8 - i);
        channel.dStartVolume = 8;
        channel.dVolume = 10;
    }
    double fraction = 0;
    for (auto _ : state) {
        sound.AudioFadeStep(fraction);
        fraction = fraction >= 0.9 ? 0 : fraction + 0.1;
    }
}
BENCHMARK(BM_FadeTickSevenChannels)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
