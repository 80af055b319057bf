#include "game/ScriptNamedObjects.h"

#include "automation/MemberTable.h"
#include "automation/VbError.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "core/AniGifElements.h"
#include "core/FramesHistory.h"
#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "effects/RipplingWater.h"
#include "forms/CheckBoxControl.h"
#include "forms/DirListControl.h"
#include "forms/DriveListControl.h"
#include "forms/FileListControl.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/LineControl.h"
#include "forms/ListBoxControl.h"
#include "forms/PictureBox.h"
#include "forms/ShapeControl.h"
#include "forms/TextBoxControl.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"
#include "menus/GameMenus.h"
#include "menus/MenuItemObject.h"
#include "scripting/ControlObjects.h"
#include "scripting/ScriptControlArrays.h"
#include "scripting/ToolkitObjects.h"
#include "timers/TimedEvents.h"
#include "vbscript/ScriptControl.h"

#include <QMenu>

namespace {

// The visited-frames list as scripts see the hidden list box it stands for.
class FramesHistoryObject final : public automation::Scriptable<FramesHistoryObject> {
public:
    explicit FramesHistoryObject(FramesHistoryList &list) : list_(list) {}
    static const automation::MemberTable<FramesHistoryObject> &members() {
        using F = FramesHistoryObject;
        static const auto table =
            automation::MemberTable<F>(QStringLiteral("ListBox"))
                .property("ListCount", [](F &f) { return int16_t(f.list_.ListCount()); })
                .property("List", [](F &f, int16_t index) { return f.list_.List(index); })
                .method("AddItem", [](F &f, const QString &item) { f.list_.AddItem(item); })
                .method("RemoveItem", [](F &f, int16_t index) { f.list_.RemoveItem(index); })
                .method("Clear", [](F &f) { f.list_.Clear(); });
        return table;
    }

private:
    FramesHistoryList &list_;
};

automation::ObjectRef Control(QObject *control) {
    return ControlObjectFor(control);
}

// A control of a feature the game window does not have yet: the name is
// known to scripts, and using it fails with the toolkit's error.
automation::ObjectRef NoControl() {
    return Control(nullptr);
}

automation::ObjectRef MenuItem(GameMenus &menus, QAction *item) {
    return automation::makeRef<MenuItemObject>(menus, item);
}

// The one-time video's player object; before the window made its player, the
// name fails as a missing control's does.
automation::ObjectRef VideoPlayerOf(Game &game) {
    try {
        if (automation::ObjectRef player = game.GetOneTimeVideoPlayerRef()) return player;
    } catch (const automation::VbError &) {
    }
    return NoControl();
}

} // namespace

std::vector<ScriptNamedObject> ScriptNamedObjects(Game &game, ControlReferences controlReferencesMode) {
    std::vector<ScriptNamedObject> rows;
    VariablesCollection &integers = game.Variables();
    for (int n = 1; n <= integers.Count(); ++n) {
        ClassVariable &variable = integers.Item(n);
        rows.push_back({variable.Name, automation::ObjectRef(&variable), true});
    }
    VariantCollection &variants = game.VariablesVariant();
    for (int n = 1; n <= variants.Count(); ++n) {
        ClassVariableVariant &variable = variants.Item(n);
        rows.push_back({variable.Name, automation::ObjectRef(&variable), true});
    }
    ScriptControlArrays &arrays = GameParts::scriptControlArrays(game);
    GameMenus &menus = GameParts::menus(game);
    const automation::ObjectRef window = GameObject::instance();
    const std::initializer_list<ScriptNamedObject> fixed = {
        {QStringLiteral("Hotspot"), ControlArrayObject::of(game.Area()), true},
        {QStringLiteral("Text"), ControlArrayObject::of(game.Text()), true},
        {QStringLiteral("ScreenObject"), toolkit::ScreenObject(game, window), true},
        {QStringLiteral("AppObject"), toolkit::AppObject(), true},
        {QStringLiteral("PrinterObject"), toolkit::PrinterObject(), true},
        {QStringLiteral("PrintersCollection"), toolkit::PrintersCollection(), true},
        {QStringLiteral("ClipboardObject"), toolkit::ClipboardObject(), true},
        {QStringLiteral("TimerObject"), ControlArrayObject::of(*arrays.TimerObject), true},
        {QStringLiteral("VideoPlayerObject"), VideoPlayerOf(game), true},
        {QStringLiteral("CheckBoxObject"), ControlArrayObject::of(*arrays.CheckBox), false},
        {QStringLiteral("LineObject"), ControlArrayObject::of(*arrays.LineObject), false},
        {QStringLiteral("ShapeObject"), ControlArrayObject::of(*arrays.Shape), false},
        {QStringLiteral("TextBoxObject"), ControlArrayObject::of(*arrays.TextBox), false},
        {QStringLiteral("PictureBoxObject"), ControlArrayObject::of(*arrays.PicBox), false},
        {QStringLiteral("ListBoxObject"), ControlArrayObject::of(*arrays.ListBox), false},
        {QStringLiteral("ImageBoxObject"), ControlArrayObject::of(*arrays.ImgBox), false},
        {QStringLiteral("FileBoxObject"), ControlArrayObject::of(*arrays.FileBox), false},
        {QStringLiteral("DirBoxObject"), ControlArrayObject::of(*arrays.DirBox), false},
        {QStringLiteral("DriveBoxObject"), ControlArrayObject::of(*arrays.DriveBox), false},
        {QStringLiteral("MessageObject"), Control(GameParts::messageStrip(game).LabelMessageBox), false},
        {QStringLiteral("MessageCanvasObject"), Control(GameParts::messageStrip(game).FrameMessageBox),
         false},
        {QStringLiteral("MessageTimerObject"), Control(game.TimerMessageBox), false},
        {QStringLiteral("DialogueObject"), ControlArrayObject::of(GameParts::dialogues(game).lblDialogue()),
         false},
        {QStringLiteral("DialogueCanvasObject"), Control(GameParts::dialogues(game).fmeDialogue), false},
        {QStringLiteral("BackgroundObject"), Control(game.PictureBox), false},
        {QStringLiteral("BackgroundHotspotObject"), Control(game.BackImage), false},
        {QStringLiteral("InventoryItemObject"), ControlArrayObject::of(*game.PickedObject), false},
        {QStringLiteral("InventoryButtonObject"), Control(GameParts::inventory(game).Inventory2), false},
        {QStringLiteral("InventoryCanvasObject"), Control(GameParts::inventory(game).Inventory1), false},
        {QStringLiteral("InventoryBackgroundObject"),
         Control(GameParts::inventory(game).Inventory_Background), false},
        {QStringLiteral("InventoryTimerObject"), Control(game.TimerInventory()), false},
        {QStringLiteral("FramesHistoryObject"),
         automation::makeRef<FramesHistoryObject>(game.FramesHistory()), false},
        {QStringLiteral("RipplingWaterObject"), Control(GameParts::rippling(game).PicRipplingWater), false},
        {QStringLiteral("AnimatedGifObject"), ControlArrayObject::of(game.AniGif()), false},
        {QStringLiteral("AnimatedGifCanvasObject"), ControlArrayObject::of(game.AniGifBox()), false},
        {QStringLiteral("ScriptControlObject"), game.ScriptControl, false},
        {QStringLiteral("ScriptControl2Object"), game.ScriptControl2, false},
        {QStringLiteral("TimedEventObject"), ControlArrayObject::of(*GameParts::timedEvents(game).TimedEvent),
         false},
        {QStringLiteral("WindowObject"), window, false},
        {QStringLiteral("ExitMenuObject"), MenuItem(menus, menus.mnuExit), false},
        {QStringLiteral("SaveMenuObject"), MenuItem(menus, menus.mnuSaveGame), false},
        {QStringLiteral("LoadMenuObject"), MenuItem(menus, menus.mnuLoadGame), false},
        {QStringLiteral("OptionsMenuObject"), MenuItem(menus, menus.mnuOptions->menuAction()), false},
        {QStringLiteral("DebugMenuObject"), MenuItem(menus, menus.mnuDebug->menuAction()), false},
        {QStringLiteral("DisableEffectsMenuObject"), MenuItem(menus, menus.mnuDisableEffects), false},
        {QStringLiteral("TransitionsMenuObject"), MenuItem(menus, menus.mnuDisableTransitions), false},
    };
    rows.insert(rows.end(), fixed.begin(), fixed.end());
    if (controlReferencesMode == ControlReferences::EveryControlByBareName)
        rows.push_back({QStringLiteral("SoftwareObjects"), GameObject::bareNamesInstance(), true});
    return rows;
}
