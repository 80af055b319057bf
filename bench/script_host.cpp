// The script host: a click on a hotspot whose script has 20 statements, to
// the requests it left carried out (a frame change); and the preparation of
// the engine that every script run repeats, with some fifty named objects,
// 200 variables and 2,000 lines of project procedures. Goal for the click's
// whole script cost: under 1 ms.
#include "ActionFixtures.h"
#include "GameFolderBuilder.h"
#include "RunBenchmarks.h"
#include "forms/Control.h"
#include "forms/MessageBox.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "project/FrameDescriptions.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "vbscript/ScriptControl.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// Boxes shown while a benchmark runs: any is a fault of the benchmark.
int boxesShown = 0;

// A hotspot's script of 20 statements that ends by asking for `next`
// ("|" stands for a double quote).
QString HotspotScript(const QString &next) {
    return "Gold.Value = Gold.Value + 1\r\n"
           "Keys.Value = Add3(Keys.Value, 1)\r\n"
           "If Gold.Value > 1000 Then Gold.Value = 0\r\n"
           "Name.Value = |Ann| & CStr(Gold.Value)\r\n"
           "Place.Value = GetCurrentFrameName\r\n"
           "Mood.Value = UCase(Name.Value)\r\n"
           "Steps.Value = Len(Mood.Value)\r\n"
           "Doors.Value = Add7(Doors.Value, 0) Mod 7\r\n"
           "Note.Value = Place.Value & |/| & Mood.Value\r\n"
           "x = GetHotspotNumber\r\n"
           "y = GetClickPositionX + GetClickPositionY\r\n"
           "z = GetProjectWidth * 2\r\n"
           "w = ConvertToNumber(|12|)\r\n"
           "v = GetPath(2)\r\n"
           "u = Hotspot(1).Visible\r\n"
           "y = y & Note.Value\r\n"
           "For i = 1 To 3 : x = x + i : Next\r\n"
           "Note.Value = Note.Value & x\r\n"
           "UpdateHotspotsState\r\n"
           "GoToFrame |" +
           next + "|";
}

constexpr int kVariables = 200;
constexpr int kProcedureLines = 2000;

// Two colour frames, each with one hotspot whose script goes to the other;
// 200 variables (half of them variants) and 2,000 lines of procedures.
void MakeGame(const fixture::GameFolderBuilder &game) {
    QStringList integers{"Gold", "Keys", "Doors", "Steps"}, variants{"Name", "Place", "Mood", "Note"};
    for (int n = integers.size(); n < kVariables / 2; ++n)
        integers << QString("Counter%1").arg(n);
    for (int n = variants.size(); n < kVariables / 2; ++n)
        variants << QString("Remark%1").arg(n);
    game.writeVariables(integers, variants);
    QStringList procedures;
    for (int n = 0; n < kProcedureLines / 5; ++n)
        procedures << QString("Function Add%1(a, b)").arg(n) << "Dim c" << QString("c = a + b + %1").arg(n)
                   << QString("Add%1 = c").arg(n) << "End Function";
    game.writeProcedures(procedures, false, "Bench");
    for (const auto &[frame, next] : {std::pair{"Hall", "Cellar"}, std::pair{"Cellar", "Hall"}}) {
        fixture::FrameFile file;
        file.backgroundKind = 0;
        file.background = "0";
        game.writeFrame(frame, file);
        game.writeValues(QString("FramesData\\%1.fm2").arg(frame), {"hotspot",
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    150,
                                                                    150,
                                                                    1500,
                                                                    1500,
                                                                    0,
                                                                    false,
                                                                    "",
                                                                    0,
                                                                    "",
                                                                    0,
                                                                    0,
                                                                    0,
                                                                    "----- SEPARATOR -----"});
        fixture::ActionRecordValues action;
        action.scriptOn = true;
        action.script = HotspotScript(next);
        fixture::writeHotspotActions(game, frame, {action});
    }
}

// The game window of a fresh game, on the Hall frame.
Game &GameOnHall(const fixture::GameFolderBuilder &folder) {
    MakeGame(folder);
    forms::setMessageBoxPresenter([](const forms::MessageBoxRequest &request) {
        if (boxesShown++ == 0) qWarning("%s", qPrintable(request.prompt));
        return forms::vbOK;
    });
    boxesShown = 0;
    ClearProjectFolders();
    SetProjectFolders(folder.folder());
    SetDefaultTexts(false);
    ProjectInformation.ProjectName = "Bench";
    ProjectInformation.ProjectWidth = 640;
    ProjectInformation.ProjectHeight = 480;
    ProjectInformation.WindowedMode = true;
    Game &game = Game::instance();
    game.Load();
    game.ResetAll(false);
    game.OpenFrame("Hall", false, 0, 0);
    game.show();
    return game;
}

void BM_ClickOnAHotspotScriptToItsFrameChange(benchmark::State &state) {
    fixture::GameFolderBuilder folder;
    Game &game = GameOnHall(folder);
    for (auto _ : state) {
        // What a press on the hotspot does before the input's settling wait:
        // the click position, then the click itself.
        game.SaveClickPos(5 * 15, 5 * 15);
        game.AreaClick(1, forms::vbLeftButton);
        // What the event loop does between two clicks: the deletion of the
        // previous frame's elements.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["boxes"] = boxesShown;
    state.counters["hall"] = CurrentFrameName == "Hall";
}
BENCHMARK(BM_ClickOnAHotspotScriptToItsFrameChange)->Unit(benchmark::kMillisecond);

// The script host's whole part of a click: the engine's reset, the named
// objects, the wrapper's compile with the procedures, and the hotspot's
// script run (its frame change is left as a request).
void BM_ScriptHostCostOfAClick(benchmark::State &state) {
    fixture::GameFolderBuilder folder;
    Game &game = GameOnHall(folder);
    const QString script = QString(HotspotScript("Cellar")).replace('|', '"');
    for (auto _ : state)
        game.ExecuteVBScript(script, false);
    state.counters["boxes"] = boxesShown;
}
BENCHMARK(BM_ScriptHostCostOfAClick)->Unit(benchmark::kMillisecond);

void BM_PrepareEngineWithNamedObjectsAndProcedures(benchmark::State &state) {
    fixture::GameFolderBuilder folder;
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
    return RunBenchmarks(argc, argv);
}
