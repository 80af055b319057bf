// The script host: a hotspot-sized script from its run to its requests
// carried out (a frame change), and the preparation of the engine that every
// run repeats, with some fifty named objects and 200 lines of project
// procedures. Goal for each: under 2 ms.
#include "engine/Game.h"
#include "forms/MessageBox.h"
#include "forms/Twips.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "vbscript/ScriptControl.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void WriteText(const QString &path, const QString &text) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toLatin1());
}

// A game of two colour frames, eight variables and 200 lines of procedures.
// Boxes shown while a benchmark runs: any is a fault of the benchmark.
int boxesShown = 0;

void MakeGame(const QString &folder) {
    for (const char *sub : {"Frames", "FramesData", "Areas", "Config", "External"})
        QDir(folder).mkpath(sub);
    WriteText(folder + "/Config/Variables", "\"Variables\"\r\n\"Gold\"\r\n\"Keys\"\r\n\"Doors\"\r\n\"Steps\""
                                            "\r\n\"***\"\r\n\"Name\"\r\n\"Place\"\r\n"
                                            "\"Mood\"\r\n\"Note\"\r\n");
    QString procedures = "\"Procedures\"\r\n1\r\n\r\n";
    for (int n = 0; n < 40; ++n)
        procedures +=
            QString("Function Add%1(a, b)\r\nDim c\r\nc = a + b + %1\r\nAdd%1 = c\r\nEnd Function\r\n")
                .arg(n);
    WriteText(folder + "/Config/Procedures", procedures);
    for (const char *frame : {"Hall", "Cellar"})
        WriteText(folder + "/Frames/" + frame + ".fme",
                  "0\r\n\"0\"\r\n#FALSE#\r\n#FALSE#\r\n\"\"\r\n#FALSE#\r\n0\r\n\"\"\r\n\"\"\r\n0\r\n");
}

// The game window of a fresh game, on the Hall frame.
Game &GameOnHall(QTemporaryDir &folder) {
    MakeGame(folder.path());
    forms::setMessageBoxPresenter([](const forms::MessageBoxRequest &request) {
        if (boxesShown++ == 0) qWarning("%s", qPrintable(request.prompt));
        return forms::vbOK;
    });
    boxesShown = 0;
    ClearProjectFolders();
    SetProjectFolders(folder.path());
    SetDefaultTexts(false);
    ProjectInformation.ProjectWidth = 640;
    ProjectInformation.ProjectHeight = 480;
    ProjectInformation.WindowedMode = true;
    Game &game = Game::instance();
    game.Load();
    game.ResetAll(false);
    game.OpenFrame("Hall", false, 0, 0);
    return game;
}

const QString kHotspotScript =
    "Gold.Value = Gold.Value + 1\r\n"
    "Keys.Value = Add3(Keys.Value, 1)\r\n"
    "If Gold.Value > 1000 Then Gold.Value = 0\r\n"
    "Name.Value = \"Ann\" & CStr(Gold.Value)\r\n"
    "Place.Value = GetCurrentFrameName\r\n"
    "Mood.Value = UCase(Name.Value)\r\n"
    "Steps.Value = Len(Mood.Value)\r\n"
    "Doors.Value = Add7(Doors.Value, 0) Mod 7\r\n"
    "Note.Value = Place.Value & \"/\" & Mood.Value\r\n"
    "x = GetHotspotNumber\r\n"
    "y = GetClickPositionX + GetClickPositionY\r\n"
    "z = GetProjectWidth * 2\r\n"
    "w = ConvertToNumber(\"12\")\r\n"
    "v = GetPath(2)\r\n"
    "u = Hotspot(0).Visible\r\n"
    "Message Note.Value\r\n"
    "For i = 1 To 3 : x = x + i : Next\r\n"
    "Note.Value = Note.Value & x\r\n"
    "If Place.Value = \"Hall\" Then GoToFrame \"Cellar\" Else GoToFrame \"Hall\"\r\n"
    "UpdateHotspotsState\r\n";

void BM_HotspotScriptToItsFrameChange(benchmark::State &state) {
    QTemporaryDir folder;
    Game &game = GameOnHall(folder);
    for (auto _ : state) {
        game.ExecuteVBScriptAndConsequences(kHotspotScript);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["boxes"] = boxesShown;
}
BENCHMARK(BM_HotspotScriptToItsFrameChange)->Unit(benchmark::kMillisecond);

void BM_PrepareEngineWithNamedObjectsAndProcedures(benchmark::State &state) {
    QTemporaryDir folder;
    Game &game = GameOnHall(folder);
    for (auto _ : state)
        game.AddCodeToScriptControl(*game.ScriptControl, "x = 1");
    state.counters["boxes"] = boxesShown;
}
BENCHMARK(BM_PrepareEngineWithNamedObjectsAndProcedures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::overrideTwipsPerPixel(15);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
