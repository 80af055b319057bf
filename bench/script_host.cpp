// The script host: a click on a hotspot whose script has 20 statements, to
// the requests it left carried out (a frame change); and the preparation of
// the engine that every script run repeats, with some fifty named objects,
// 200 variables and 2,000 lines of project procedures. Goal for the click's
// whole script cost: under 1 ms.
#include "ActionFixtures.h"
#include "BenchGame.h"
#include "GameFolderBuilder.h"
#include "RunBenchmarks.h"
#include "common/PlayerApplication.h"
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

// Two colour frames, each with one hotspot whose script goes to the other;
// 200 variables and 2,000 lines of procedures.
void MakeGame(const fixture::GameFolderBuilder &game) {
    const auto [integers, variants] = bench::ScriptedGameVariables();
    game.writeVariables(integers, variants);
    game.writeProcedures(bench::ScriptedGameProcedures(), false, "Bench");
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
        action.script = bench::ScriptedHotspotText(next);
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
    const QString script = bench::ScriptedHotspotText("Cellar").replace('|', '"');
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
    PlayerApplication app(argc, argv);
    forms::overrideTwipsPerPixel(15);
    return RunBenchmarks(argc, argv);
}
