#include "game/GameWindowControls.h"

#include "automation/ListEnumerator.h"
#include "automation/MemberTable.h"
#include "automation/Variant.h"
#include "core/AniGifElements.h"
#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "effects/RipplingWater.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "game/ScriptNamedObjects.h"
#include "inventory/Inventory.h"
#include "menus/GameMenus.h"
#include "menus/MenuItemObject.h"
#include "presentation/FrameTransitions.h"
#include "scripting/ControlObjects.h"
#include "scripting/ScriptControlArrays.h"
#include "timers/ScriptTimers.h"
#include "timers/TimedEvents.h"
#include "vbscript/ScriptControl.h"
#include "video/OneTimeVideo.h"

#include <QAction>

#include <functional>

using automation::ObjectRef;
using automation::Variant;
using automation::VbError;

namespace {

// The toolkit's error for a name the Controls collection has no control of.
constexpr int kControlNotFound = 730;

struct WindowControlEntry {
    QString name;
    std::function<ObjectRef(Game &)> object;
};

ObjectRef Single(QObject *control) {
    return ControlObjectFor(control);
}

template <typename T>
ObjectRef Array(forms::ControlArray<T> &array) {
    return ControlArrayObject::of(array);
}

// A control kept by the script host's named objects under another name: the
// window hands out that very object.
ObjectRef NamedObject(Game &game, const QString &rowName) {
    for (const ScriptNamedObject &row : ScriptNamedObjects(game, ControlReferences::Undecided))
        if (row.name == rowName) return row.object;
    return {};
}

// A control the window's design has that this window does not build: its
// name is known and gives Nothing, so using it fails with 91.
ObjectRef ByObjectName(Game &game, const char *name) {
    QObject *control = game.findChild<QObject *>(QLatin1String(name));
    return control ? Single(control) : ObjectRef();
}

// The controls of the window's design, in its order.
const std::vector<WindowControlEntry> &DesignControls() {
    static const std::vector<WindowControlEntry> controls = {
        {"PictureBox", [](Game &g) { return Single(g.PictureBox); }},
        {"BackImage", [](Game &g) { return Single(g.BackImage); }},
        {"ImageTile", [](Game &g) { return ByObjectName(g, "ImageTile"); }},
        {"Area", [](Game &g) { return Array(g.Area()); }},
        {"AniGifBox", [](Game &g) { return Array(g.AniGifBox()); }},
        {"AniGif", [](Game &g) { return Array(g.AniGif()); }},
        {"LoopingVideoContainer", [](Game &g) { return Array(g.LoopingVideoContainer()); }},
        {"Text", [](Game &g) { return Array(g.Text()); }},
        {"fmeVideoContainer", [](Game &g) { return Single(GameParts::oneTimeVideo(g).fmeVideoContainer); }},
        {"Frame1", [](Game &g) { return Single(g.Frame1); }},
        {"PicRipplingWater", [](Game &g) { return Single(GameParts::rippling(g).PicRipplingWater); }},
        {"PicMask", [](Game &g) { return ByObjectName(g, "PicMask"); }},
        {"PicMasked", [](Game &g) { return ByObjectName(g, "PicMasked"); }},
        {"PicOriginal", [](Game &g) { return ByObjectName(g, "PicOriginal"); }},
        {"picWhere", [](Game &g) { return Single(GameParts::transitions(g).picWhere); }},
        {"picStart", [](Game &g) { return Single(GameParts::transitions(g).picStart); }},
        {"picEnd", [](Game &g) { return Single(GameParts::transitions(g).picEnd); }},
        {"Inventory1", [](Game &g) { return Single(GameParts::inventory(g).Inventory1); }},
        {"Inventory_Background",
         [](Game &g) { return Single(GameParts::inventory(g).Inventory_Background); }},
        {"imgShowMenus", [](Game &g) { return Single(GameParts::inventory(g).imgShowMenus); }},
        {"Inventory2", [](Game &g) { return Single(GameParts::inventory(g).Inventory2); }},
        {"PickedObject", [](Game &g) { return Array(*g.PickedObject); }},
        {"FrameMessageBox", [](Game &g) { return Single(GameParts::messageStrip(g).FrameMessageBox); }},
        {"LabelMessageBox", [](Game &g) { return Single(GameParts::messageStrip(g).LabelMessageBox); }},
        {"fmeDialogue", [](Game &g) { return Single(GameParts::dialogues(g).fmeDialogue); }},
        {"lblDialogue", [](Game &g) { return Array(GameParts::dialogues(g).lblDialogue()); }},
        {"FramesHistory", [](Game &g) { return NamedObject(g, "FramesHistoryObject"); }},
        {"File1", [](Game &g) { return ByObjectName(g, "File1"); }},
        {"ScriptControl", [](Game &g) { return ObjectRef(g.ScriptControl); }},
        {"ScriptControl2", [](Game &g) { return ObjectRef(g.ScriptControl2); }},
        {"Timer1", [](Game &g) { return Single(g.Timer1()); }},
        {"TimerMessageBox", [](Game &g) { return Single(g.TimerMessageBox); }},
        {"TimerInventory", [](Game &g) { return Single(g.TimerInventory()); }},
        {"TimerUnloadMe", [](Game &g) { return Single(g.TimerUnloadMe); }},
        {"TimerAudioFade", [](Game &g) { return Single(g.TimerAudioFade); }},
        {"TimerRipplingWater", [](Game &g) { return Single(g.TimerRipplingWater); }},
        {"TimedEvent", [](Game &g) { return Array(*GameParts::timedEvents(g).TimedEvent); }},
        {"TimerObject", [](Game &g) { return Array(*GameParts::scriptControlArrays(g).TimerObject); }},
        {"timerSimulateHotspotClick",
         [](Game &g) { return Array(*GameParts::scriptTimers(g).timerSimulateHotspotClick); }},
        {"txtExecuteVBScript", [](Game &g) { return ByObjectName(g, "txtExecuteVBScript"); }},
        {"fmeContainer1", [](Game &g) { return ByObjectName(g, "fmeContainer1"); }},
        {"PicBox", [](Game &g) { return Array(*GameParts::scriptControlArrays(g).PicBox); }},
        {"ListBox", [](Game &g) { return NamedObject(g, "ListBoxObject"); }},
        {"CheckBox", [](Game &g) { return NamedObject(g, "CheckBoxObject"); }},
        {"TextBox", [](Game &g) { return NamedObject(g, "TextBoxObject"); }},
        {"ImgBox", [](Game &g) { return Array(*GameParts::scriptControlArrays(g).ImgBox); }},
        {"LineObject", [](Game &g) { return NamedObject(g, "LineObject"); }},
        {"Shape", [](Game &g) { return NamedObject(g, "ShapeObject"); }},
        {"DriveBox", [](Game &g) { return NamedObject(g, "DriveBoxObject"); }},
        {"DirBox", [](Game &g) { return NamedObject(g, "DirBoxObject"); }},
        {"FileBox", [](Game &g) { return NamedObject(g, "FileBoxObject"); }},
    };
    return controls;
}

// The window's menus and menu items, found by their names; numbered after
// the design controls in the order scripts first name them.
QStringList &MenuNames() {
    static QStringList names;
    return names;
}

QAction *MenuItemNamed(Game &game, const QString &name) {
    for (QAction *item : game.findChildren<QAction *>())
        if (item->objectName().compare(name, Qt::CaseInsensitive) == 0) return item;
    return nullptr;
}

} // namespace

int WindowControlNumber(Game &game, const QString &name) {
    const std::vector<WindowControlEntry> &design = DesignControls();
    for (size_t n = 0; n < design.size(); ++n)
        if (design[n].name.compare(name, Qt::CaseInsensitive) == 0) return int(n);
    QStringList &menus = MenuNames();
    for (int n = 0; n < menus.size(); ++n)
        if (menus[n].compare(name, Qt::CaseInsensitive) == 0) return int(design.size()) + n;
    if (!name.startsWith(QLatin1String("mnu"), Qt::CaseInsensitive) || !MenuItemNamed(game, name)) return -1;
    menus.append(name);
    return int(design.size()) + int(menus.size()) - 1;
}

ObjectRef WindowControl(Game &game, int number) {
    const std::vector<WindowControlEntry> &design = DesignControls();
    if (number < int(design.size())) return design[number].object(game);
    QAction *item = MenuItemNamed(game, MenuNames().at(number - int(design.size())));
    return automation::makeRef<MenuItemObject>(GameParts::menus(game), item);
}

namespace {

// Every control the window has, each control array as its loaded elements,
// in the window's order.
std::vector<ObjectRef> AllControls(Game &game) {
    std::vector<ObjectRef> all;
    for (const WindowControlEntry &entry : DesignControls()) {
        const ObjectRef object = entry.object(game);
        if (!object) continue;
        if (auto array = object.dynamicCast<ControlArrayObject>()) {
            for (int index : array->indices())
                all.push_back(ObjectRef(array->Item(int16_t(index))));
        } else {
            all.push_back(object);
        }
    }
    return all;
}

class ControlsCollection final : public automation::Scriptable<ControlsCollection> {
public:
    explicit ControlsCollection(Game &game) : game_(game) {}
    static const automation::MemberTable<ControlsCollection> &members() {
        using C = ControlsCollection;
        static const auto table =
            automation::MemberTable<C>(QStringLiteral("Object"))
                .method("Item", [](C &c, const Variant &key) { return c.Item(key); })
                .asDefault()
                .property("Count", [](C &c) { return int16_t(AllControls(c.game_).size()); })
                .method("_NewEnum",
                        [](C &c) {
                            std::vector<Variant> items;
                            for (const ObjectRef &control : AllControls(c.game_))
                                items.push_back(Variant::fromObject(control));
                            return ObjectRef(
                                automation::makeRef<automation::ListEnumerator>(std::move(items)));
                        })
                .id(automation::kDispIdNewEnum);
        return table;
    }

private:
    ObjectRef Item(const Variant &key) {
        if (key.isString()) {
            const int number = WindowControlNumber(game_, key.toString());
            if (number < 0)
                throw VbError(kControlNotFound, QStringLiteral("Control '%1' not found").arg(key.toString()));
            return WindowControl(game_, number);
        }
        const std::vector<ObjectRef> all = AllControls(game_);
        const int position = key.toInt16();
        if (position < 0 || position >= int(all.size()))
            throw VbError(automation::errc::kSubscriptOutOfRange);
        return all[position];
    }

    Game &game_;
};

} // namespace

ObjectRef WindowControlsCollection(Game &game) {
    return automation::makeRef<ControlsCollection>(game);
}
