// The panorama's software renderer at 800x600 with a 2048x512 texture, on
// the one user-interface thread. The goal is at least 120 frames a second
// (twice a 60 Hz display) for the whole frame loop. The frame is also taken
// apart: clearing the back buffer, drawing the 254 strips, presenting
// (stretch-copying the back buffer into the window's picture).
#include "RunBenchmarks.h"

#include "forms/PictureBoxObject.h"
#include "panorama/Camera.h"
#include "panorama/Cylinder.h"
#include "panorama/MainControl.h"
#include "panorama/PanoramaView.h"
#include "render/Device.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int frameWidth = 800, frameHeight = 600;

QImage panoramaPicture() {
    QImage image(2048, 512, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff));
    return image;
}

// The renderer's state for one frame as the engine sets it up.
struct Scene {
    render::Surface backBuffer = *render::Surface::create(frameWidth, frameHeight);
    render::Device device{backBuffer};
    std::vector<panorama::Strip> strips = panorama::BuildCylinder({100, 700, 100}, panorama::StripCount);
    panorama::PanoramaView window;
    panorama::CameraAngles camera;

    Scene() {
        render::Matrix projection = render::projectionMatrix(0.01f, 100000.0f, panorama::HalfTurn / 3.0f);
        projection.m[0][0] = projection.m[0][0] * 480.0f / 640.0f;
        device.setProjection(projection);
        device.setTexture(std::make_shared<render::Surface>(*render::Surface::fromImage(panoramaPicture())));
        window.resize(frameWidth, frameHeight);
    }
    // Mouse look turns the view a little every frame.
    void turn() {
        camera = panorama::RotateCamera(camera, {0.001f, 0.01f, 0}, 700);
        device.setView(panorama::viewMatrix(camera));
    }
    void clear() { device.clear(backBuffer.rect(), 0xff000000u); }
    void draw() {
        for (const panorama::Strip &strip : strips)
            device.drawTriangleStrip(strip);
    }
    void present() { window.present(backBuffer.image()); }
};

void framesPerSecond(benchmark::State &state) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void renderFrame(benchmark::State &state) {
    Scene scene;
    for (auto _ : state) {
        scene.turn();
        scene.clear();
        scene.draw();
        scene.present();
    }
    framesPerSecond(state);
}
BENCHMARK(renderFrame)->Unit(benchmark::kMillisecond);

void clearBackBuffer(benchmark::State &state) {
    Scene scene;
    for (auto _ : state)
        scene.clear();
}
BENCHMARK(clearBackBuffer)->Unit(benchmark::kMillisecond);

void drawStrips(benchmark::State &state) {
    Scene scene;
    for (auto _ : state) {
        scene.turn();
        scene.draw();
    }
    framesPerSecond(state);
}
BENCHMARK(drawStrips)->Unit(benchmark::kMillisecond);

void presentFrame(benchmark::State &state) {
    Scene scene;
    for (auto _ : state)
        scene.present();
}
BENCHMARK(presentFrame)->Unit(benchmark::kMillisecond);

// The control's own frame loop, started as a host starts it and stopped after
// two seconds: every frame with its message processing and 1 ms pause.
void engineLoop(benchmark::State &state) {
    QWidget host;
    host.resize(frameWidth, frameHeight);
    auto *control = new panorama::MainControl_ID7(&host);
    control->resize(frameWidth, frameHeight);
    host.show();
    forms::PictureBox pictureBox;
    pictureBox.setPicture(panoramaPicture());
    control->LoadPictureFromPictureBox(
        automation::Variant::fromObject(automation::makeRef<forms::PictureBoxObject>(&pictureBox)));
    for (auto _ : state) {
        const int before = control->picMain()->presentedFrames();
        QElapsedTimer clock;
        control->StartEngine();
        QTimer::singleShot(0, [&] { clock.start(); });
        QTimer::singleShot(2000, [&] { control->StopEngine(); });
        while (!clock.isValid() || control->IsEngineRunning() || control->EndNow() == false)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const double seconds = clock.elapsed() / 1000.0;
        state.SetIterationTime(seconds);
        state.counters["fps"] = (control->picMain()->presentedFrames() - before) / seconds;
    }
    control->UnlockMouse();
}
BENCHMARK(engineLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
