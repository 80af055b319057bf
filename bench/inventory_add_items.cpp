// The inventory: giving the player n items one after another, as a saved game
// of many items or a script's loop does, must grow linearly with n (the
// complexity estimate below, for n from 1,000 to 10,000).
#include "BenchGame.h"
#include "RunBenchmarks.h"
#include "common/PlayerApplication.h"
#include "game/GameParts.h"

#include "inventory/Inventory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

void BM_AddItems(benchmark::State &state) {
    QTemporaryDir folder;
    bench::MakeGameFolders(folder.path());
    bench::SaveItemPictures(folder.path(), 1);
    bench::WriteValues(folder.path() + "/Areas/Rope.obj", {bench::S("item0.png")});
    ProjectInformation.InventoryEnabled = true;
    Game &game = bench::StartGame(folder.path() + "/");
    game.show();
    const auto items = int(state.range(0));
    for (auto _ : state) {
        for (int n = 0; n < items; ++n)
            game.AddPickedObject(QStringLiteral("Rope"), true);
        state.PauseTiming();
        if (game.ObjectsCount != items) state.SkipWithError("an item was not added");
        GameParts::inventory(game).UnloadItems();
        state.ResumeTiming();
    }
    state.SetComplexityN(items);
}
BENCHMARK(BM_AddItems)
    ->DenseRange(1000, 10000, 3000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PlayerApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
