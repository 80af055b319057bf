// Opening a frame with 50 picture hotspots once the pictures are in the file
// cache: the whole frame build must fit well inside one 60 Hz refresh.
#include "RunBenchmarks.h"

#include "automation/Variant.h"
#include "engine/Game.h"
#include "forms/MessageBox.h"
#include "forms/Twips.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "system/ValueFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

using automation::Variant;

void WriteValues(const QString &path, const std::vector<Variant> &values) {
    sys::ValueFileWriter file(path);
    for (const Variant &value : values)
        file.writeLine({value});
    file.close();
}

Variant S(const char *text) {
    return Variant::fromString(QString::fromUtf8(text));
}
Variant I(int value) {
    return Variant::fromInt32(value);
}
Variant B(bool value) {
    return Variant::fromBool(value);
}

void MakeGame(const QString &folder) {
    for (const char *sub : {"Frames", "FramesData", "Areas", "Config"})
        QDir(folder).mkpath(sub);
    WriteValues(folder + "/Config/Variables", {S("Variables")});
    QImage background(640, 480, QImage::Format_RGB32);
    background.fill(Qt::darkCyan);
    background.save(folder + "/Frames/hall.png");
    WriteValues(folder + "/Frames/Hall.fme",
                {I(1), S("hall.png"), B(false), B(false), S(""), B(false), I(0), S(""), S(""), I(0)});
    std::vector<Variant> records;
    for (int n = 0; n < 50; ++n) {
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(QColor::fromHsv(n * 7, 200, 220));
        const QString name = QString("item%1.png").arg(n);
        picture.save(folder + "/Areas/" + name);
        const int x = (n % 10) * 60 * 15, y = (n / 10) * 80 * 15;
        for (const Variant &v : {S("hotspot"),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(x),
                                 I(y),
                                 I(40 * 15),
                                 I(40 * 15),
                                 I(0),
                                 B(true),
                                 Variant::fromString(name),
                                 I(0),
                                 S(""),
                                 I(1),
                                 I(1),
                                 S("Door"),
                                 I(0),
                                 I(0),
                                 B(false),
                                 S(""),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(0),
                                 I(1),
                                 I(0),
                                 I(0),
                                 S("----- SEPARATOR -----")})
            records.push_back(v);
    }
    WriteValues(folder + "/FramesData/Hall.fm2", records);
}

void BM_OpenFrameWithFiftyHotspots(benchmark::State &state) {
    QTemporaryDir folder;
    MakeGame(folder.path());
    forms::setMessageBoxPresenter([](const forms::MessageBoxRequest &) { return forms::vbOK; });
    ClearProjectFolders();
    SetProjectFolders(folder.path());
    SetDefaultTexts(false);
    ProjectInformation.ProjectWidth = 640;
    ProjectInformation.ProjectHeight = 480;
    ProjectInformation.WindowedMode = true;
    Game &game = Game::instance();
    game.Load();
    game.ResetAll(false);
    game.OpenFrame("Hall", false, 0, 0); // warms the file cache
    for (auto _ : state) {
        game.OpenFrame("Hall", false, 0, 0);
        // What the event loop does between two frames: pending events, then the
        // deletion of the previous frame's elements.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenFrameWithFiftyHotspots)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
