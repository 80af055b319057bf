// Saving and loading a game with 500 integer and 500 variant variables and
// 100 removed hotspots, the load's fixed pauses aside: each must stay well
// under 20 ms. Saving is capturing the state and writing the whole file into
// place; loading is reading it whole, the new-game reset and restoring the
// state, with the resume lookup.
#include "RunBenchmarks.h"
#include "automation/Variant.h"
#include "common/PlayerApplication.h"
#include "common/VariablesCollection.h"
#include "forms/MessageBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/SavedGameFile.h"
#include "savegames/SavedGames.h"
#include "system/ValueFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

using automation::Variant;

constexpr int kVariables = 500;
constexpr int kRemovedHotspots = 100;

void MakeGame(const QString &folder) {
    QDir(folder).mkpath("Config");
    sys::ValueFileWriter file(folder + "/Config/Variables");
    file.writeLine({Variant::fromString("Variables")});
    for (int i = 0; i < kVariables; ++i)
        file.writeLine({Variant::fromString(QString("Number%1").arg(i))});
    file.writeLine({Variant::fromString("***")});
    for (int i = 0; i < kVariables; ++i)
        file.writeLine({Variant::fromString(QString("Value%1").arg(i))});
    file.close();
}

// The game window as a player leaves it after a while: every variable set,
// 100 hotspots removed, a few frames visited.
Game &PlayedGame(QTemporaryDir &folder) {
    // The previous game folder no longer confines the paths.
    ClearProjectFolders();
    MakeGame(folder.path());
    forms::setMessageBoxPresenter([](const forms::MessageBoxRequest &) { return forms::vbOK; });
    SetProjectFolders(folder.path());
    SetDefaultTexts(false);
    ProjectInformation.ProjectWidth = 640;
    ProjectInformation.ProjectHeight = 480;
    ProjectInformation.WindowedMode = true;
    Game &game = Game::instance();
    game.Load();
    game.ResetAll(false);
    for (int i = 0; i < kVariables; ++i) {
        game.ChangeVariableValue(QString("Number%1").arg(i), static_cast<int16_t>(i), true);
        game.ChangeVariableVariantValue(QString("Value%1").arg(i), i % 2 ? Variant::fromDouble(i + 0.5)
                                                                         : Variant::fromString("some text"));
    }
    for (int i = 0; i < kRemovedHotspots; ++i)
        game.Disappear().Add(QString("Frame%1").arg(i % 10), static_cast<int16_t>(i));
    for (const char *frame : {"Start", "Hall", "Cellar"})
        game.FramesHistoryAdd(frame);
    Game::instance().CurrentFrameName = "Cellar";
    return game;
}

void BM_SaveGame(benchmark::State &state) {
    QTemporaryDir folder;
    Game &game = PlayedGame(folder);
    const QString path = folder.filePath("bench.sav");
    for (auto _ : state)
        WriteSavedGameFile(path, CaptureSavedGame(GameParts::savedGames(game).Parts()), QDate(2026, 1, 1));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State &state) {
    QTemporaryDir folder;
    Game &game = PlayedGame(folder);
    const QString path = folder.filePath("bench.sav");
    WriteSavedGameFile(path, CaptureSavedGame(GameParts::savedGames(game).Parts()), QDate(2026, 1, 1));
    for (auto _ : state) {
        const SavedGame saved = ReadSavedGameFile(path);
        game.ResetAll(true);
        RestoreSavedGame(GameParts::savedGames(game).Parts(), saved);
        benchmark::DoNotOptimize(GetResumeLocation(saved.frameName));
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PlayerApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
