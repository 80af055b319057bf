// The panorama's software renderer with a 2048x512 texture, on the one
// user-interface thread, drawing into a shown window on a private X server.
// A whole frame (turn, clear, the 254 strips, present, the window painted and
// the picture on the server) at 800x600 and at 1024x768, where the goal is 240
// frames a second on one core for a display that refreshes that often. The
// frame is also taken apart: clearing the back buffer, drawing the strips,
// presenting. The control's own frame loop is measured by the processor time
// it takes over a fixed number of frames: it should idle between the
// display's refreshes.
#include "PaintOnScreen.h"
#include "ProcessorTime.h"
#include "RunBenchmarks.h"
#include "XServer.h"

#include "forms/PictureBoxObject.h"
#include "panorama/Camera.h"
#include "panorama/Cylinder.h"
#include "panorama/MainControl.h"
#include "panorama/PanoramaView.h"
#include "render/Device.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFrameWidth = 800, kFrameHeight = 600;
// Frames the control's loop draws for one measurement: two seconds at 60 Hz.
constexpr int kLoopFrames = 120;

QImage panoramaPicture() {
    QImage image(2048, 512, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff));
    return image;
}

// The renderer's state for one frame as the engine sets it up.
struct Scene {
    render::Surface backBuffer;
    render::Device device{backBuffer};
    std::vector<panorama::Strip> strips = panorama::BuildCylinder({100, 700, 100}, panorama::kStripCount);
    panorama::PanoramaView window;
    panorama::CameraAngles camera;

    explicit Scene(int width = kFrameWidth, int height = kFrameHeight)
        : backBuffer(*render::Surface::create(width, height)) {
        render::Matrix projection = render::projectionMatrix(0.01f, 100000.0f, panorama::kHalfTurn / 3.0f);
        projection.m[0][0] = projection.m[0][0] * 480.0f / 640.0f;
        device.setProjection(projection);
        device.setTexture(std::make_shared<render::Surface>(*render::Surface::fromImage(panoramaPicture())));
        window.resize(width, height);
        window.show();
        paintOnScreen();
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
    void paintOnScreen() { bench::paintOnScreen(window); }
};

void framesPerSecond(benchmark::State &state) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// A whole frame, from the turn to the picture on the X server.
void renderFrame(benchmark::State &state) {
    Scene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        scene.turn();
        scene.clear();
        scene.draw();
        scene.present();
        scene.paintOnScreen();
    }
    framesPerSecond(state);
}
BENCHMARK(renderFrame)->Args({800, 600})->Args({1024, 768})->Unit(benchmark::kMillisecond);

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

// Measures the control's loop from its first presented frame over a number
// of frames, then stops it. The frames are seen from the paint of the window,
// so that counting them costs the loop nothing.
class MeasureFrames : public QObject {
public:
    MeasureFrames(panorama::MainControl_ID7 &control, int frames)
        : control_(control), frames_(frames), first_(control.picMain()->presentedFrames()) {
        control.picMain()->installEventFilter(this);
    }
    ~MeasureFrames() override { control_.picMain()->removeEventFilter(this); }

    bool done() const { return seconds_ > 0; }
    double seconds() const { return seconds_; }
    double processorSeconds() const { return processor_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::Paint || done()) return false;
        const int presented = control_.picMain()->presentedFrames();
        if (presented == first_) return false; // a paint before this run's frames
        if (!wall_.isValid()) {
            first_ = presented;
            wall_.start();
            processorStart_ = ::processorSeconds();
        } else if (presented - first_ >= frames_) {
            seconds_ = wall_.nsecsElapsed() / 1e9;
            processor_ = ::processorSeconds() - processorStart_;
            control_.StopEngine();
        }
        return false;
    }

private:
    panorama::MainControl_ID7 &control_;
    const int frames_;
    int first_;
    QElapsedTimer wall_;
    double processorStart_ = 0, seconds_ = 0, processor_ = 0;
};

// The control's own frame loop, started as a host starts it, over a fixed
// number of frames: every frame with its message processing and pauses. The
// figures are the loop's processor time per frame and as a share of one core,
// and the frames it drew a second against the screen's refresh rate.
void engineLoop(benchmark::State &state) {
    QWidget host;
    host.resize(kFrameWidth, kFrameHeight);
    auto *control = new panorama::MainControl_ID7(&host);
    control->resize(kFrameWidth, kFrameHeight);
    host.show();
    forms::PictureBox pictureBox;
    pictureBox.setPicture(panoramaPicture());
    control->LoadPictureFromPictureBox(
        automation::Variant::fromObject(automation::makeRef<forms::PictureBoxObject>(&pictureBox)));
    for (auto _ : state) {
        MeasureFrames measure(*control, kLoopFrames);
        control->StartEngine();
        // The loop runs inside the start timer's tick, which these calls reach.
        while (!measure.done() || control->IsEngineRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(measure.seconds());
        state.counters["processor_share"] = measure.processorSeconds() / measure.seconds();
        state.counters["processor_ms_per_frame"] = measure.processorSeconds() * 1000 / kLoopFrames;
        state.counters["fps"] = kLoopFrames / measure.seconds();
        state.counters["refresh_hz"] = host.screen()->refreshRate();
    }
    control->UnlockMouse();
}
BENCHMARK(engineLoop)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    bench::PrivateXServer server;
    if (!server.readyOrExplained()) return 1;
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
