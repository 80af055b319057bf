// The inventory items' own handlers: the press that starts dragging an item,
// the move that keeps the bar down, and the drop of one item on another,
// which combines the two as the game's combination file says.
#include "inventory/Inventory.h"

#include "automation/Variant.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "core/GameWindowState.h"
#include "core/HandlerDepth.h"
#include "core/MenuDisplay.h"
#include "core/ScriptRunner.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "inventory/ItemFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

namespace {

// Combination files: the values after the item to give that newer versions
// of the tool write before the script's switch.
constexpr int kIgnoredValuesBeforeScript = 3;

} // namespace

void Inventory::WireItem(forms::ImageControl &item) {
    forms::ImageControl *element = &item;
    item.events.MouseDown = [this, element](int button, int, float, float) {
        PickedObject_MouseDown(static_cast<int16_t>(forms::indexOf(element)), button);
    };
    item.events.MouseMove = [this](int, int, float, float) { ShowInventory(); };
    item.events.DragDrop = [this, element](QWidget *source, float, float) {
        PickedObject_DragDrop(static_cast<int16_t>(forms::indexOf(element)), source);
    };
}

void Inventory::PickedObject_MouseDown(int16_t Index, int Button) {
    HandlerScope running(services_.runningHandlers);
    if (!ProjectInformation.VideosNotSkippable) services_.state.StopMovie = true;
    services_.state.UserClicked = true;
    if (services_.isOneTimeVideoPlaying()) return;
    if (Button != forms::vbLeftButton) {
        services_.menus.HandleShowHideMenus(static_cast<int16_t>(Button));
        return;
    }
    // A left press elsewhere sends the bar away; this one lies on the bar and
    // the pointer stays over it while the item is dragged, so the bar stays
    // down and only the menus go.
    services_.menus.HideMenus();
    forms::ImageControl *item = services_.items.find(Index);
    if (!item) return;
    DraggedItemIndex = Index;
    // The pointer shows the item's icon until the drop.
    item->Drag(forms::vbBeginDrag);
}

void Inventory::PickedObject_DragDrop(int16_t Index, QWidget *Source) {
    // An item dropped on itself does nothing.
    if (!IsInventoryItem(Source) || Index == DraggedItemIndex) return;
    HandlerScope running(services_.runningHandlers);
    CombineItems(DraggedItemIndex, Index);
}

void Inventory::CombineItems(int16_t draggedIndex, int16_t targetIndex) {
    const QString path = ProjectFolders.AreasFolder + ItemName(draggedIndex) + QStringLiteral("_on_") +
                         ItemName(targetIndex) + QStringLiteral(".drg");
    if (!sys::fileExists(path)) return;
    try {
        // Every value is read before the script runs: a script that halts
        // the game closes every open file, and nothing is read after it.
        sys::ValueFileReader file(path);
        const bool removeDragged = IsFlagOne(file.readValue());
        if (removeDragged) RemovePickedObject(draggedIndex);
        if (IsFlagOne(file.readValue())) {
            // The target moved down one place when an item before it went.
            const bool targetMoved = removeDragged && draggedIndex < targetIndex;
            RemovePickedObject(static_cast<int16_t>(targetMoved ? targetIndex - 1 : targetIndex));
        }
        const bool give = IsFlagOne(file.readValue());
        const QString itemToGive = file.readString();
        if (give) AddPickedObject(itemToGive, false);
        // Older files end here.
        if (file.atEnd()) return;
        file.skipValues(kIgnoredValuesBeforeScript);
        const bool runScript = file.readBoolean();
        QString script = file.readString();
        script.replace(QLatin1Char('|'), QLatin1Char('"'));
        if (!services_.state.EverythingStopped && runScript && !script.isEmpty())
            services_.scripts.ExecuteVBScriptAndConsequences(script, true);
        file.close();
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to combine items."));
    }
}
