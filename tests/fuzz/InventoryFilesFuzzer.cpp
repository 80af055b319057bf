// The inventory's files built from arbitrary bytes, under the offscreen
// platform: two items' files naming their icons, the frame's hotspot-items
// file, and the combination of the two items. The hotspot gives its item,
// both items are given, the first is dropped on the second and the first
// item left is removed. Every failure gets its box and the player goes on;
// nothing crashes or hangs.
// Input: Areas\Rope.obj, Areas\Hook.obj, FramesData\Start.fm4 and
// Areas\Rope_on_Hook.drg, separated by "\n@@\n".
#include "FuzzGameFolder.h"

#include "engine/GameInput.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "system/Clock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace {

// The player's clock during the runs: a tenth of a second passes at every
// reading, so a slide ends in a few steps; pauses, waits and timers keep the
// machine's own clock.
class FastClock : public sys::Clock {
public:
    Duration now() override { return elapsed_ += std::chrono::milliseconds(100); }
    void sleepFor(Duration span) override { steady_.sleepFor(span); }
    void waitForEvents(std::chrono::milliseconds span) override { steady_.waitForEvents(span); }
    std::unique_ptr<sys::Alarm> newAlarm(std::chrono::milliseconds interval,
                                         std::function<void()> onDue) override {
        return steady_.newAlarm(interval, std::move(onDue));
    }

private:
    sys::Clock &steady_ = sys::currentClock();
    Duration elapsed_{};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    fuzzgame::startHeadless(argc, argv);
    static FastClock clock;
    static sys::ClockInUse fastClockInUse(clock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QList<QByteArray> files = fuzzgame::splitInput(data, size, 4);
    fuzzgame::freshGameFolder();
    fuzzgame::writeGameFile(QStringLiteral("Areas/Rope.obj"), files[0]);
    fuzzgame::writeGameFile(QStringLiteral("Areas/Hook.obj"), files[1]);
    fuzzgame::writeGameFile(QStringLiteral("FramesData/Start.fm4"), files[2]);
    fuzzgame::writeGameFile(QStringLiteral("Areas/Rope_on_Hook.drg"), files[3]);

    SetDefaultTexts(false);
    ResetProjectInformation();
    ProjectInformation.ProjectWidth = 640;
    ProjectInformation.ProjectHeight = 480;
    Game &game = Game::instance();
    game.Load();
    game.ResetAll(false);
    game.CurrentFrameName = QStringLiteral("Start");
    game.PickOrNotPickObject(1);
    game.AddPickedObject(QStringLiteral("Rope"), true);
    game.AddPickedObject(QStringLiteral("Hook"), false);
    if (game.ObjectsCount >= 2) {
        // The combination's script is the script engine's business, fuzzed
        // on its own: a halted game reads the whole file but runs none.
        game.EverythingStopped = true;
        GameParts::inventory(game).DraggedItemIndex = 1;
        GameParts::inventory(game).PickedObject_DragDrop(2, &game.PickedObject->at(1));
        game.EverythingStopped = false;
    }
    if (game.ObjectsCount >= 1) game.RemovePickedObject(1);
    // Nothing of this input may tick into the next one.
    game.TimerInventory()->setEnabled(false);
    GameParts::inventory(game).InventoryPoppedUp = false;
    game.Timer1()->setEnabled(false);
    GameParts::inventory(game).DraggedItemIndex = 0;
    game.EverythingStopped = false;
    return 0;
}
