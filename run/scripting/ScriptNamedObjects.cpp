/*
 * Builds the ordered list of names and objects that scripts can use besides Action.
 * ScriptNamedObjects puts the game's variables first, then a fixed table of collections, controls
 * and toolkit objects, and in one mode the whole window. The helpers above it wrap controls, stand
 * in for those the window lacks, and show the visited-frames list as a list box. The rows refer to
 * live game objects, so what a script does through them acts on the running game.
 */
#include "scripting/ScriptNamedObjects.h"

#include "automation/MemberTable.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "automation/VbError.h"
#include "engine/AniGifElements.h"
#include "engine/FramesHistory.h"
#include "engine/Game.h"
#include "engine/GameObject.h"
#include "engine/MessageStrip.h"
#include "forms/LabelControl.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "scripting/ControlObjects.h"
#include "scripting/ScriptControlArrays.h"
#include "scripting/ToolkitObjects.h"
#include "vbscript/ScriptControl.h"

namespace {

// The visited-frames list as scripts see the hidden list box it stands for.
class FramesHistoryObject final : public automation::Scriptable<FramesHistoryObject> {
public:
    // Keeps a reference and owns nothing, so the list must outlive any script reference to this
    // object.
    explicit FramesHistoryObject(FramesHistoryList &list) : list_(list) {}
    static const automation::MemberTable<FramesHistoryObject> &members() {
        using F = FramesHistoryObject;
        // Built on the first call and shared by all instances; the lambdas hold no state and get
        // the instance as their argument. Count and indexes are 16-bit, the size of a Basic
        // Integer, and an index goes to the list as it is, without a range check here.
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

// Makes a new wrapper at each call. A null control is accepted: NoControl relies on it to give a
// name that exists but fails when used.
automation::ObjectRef Control(QObject *control) {
    return automation::makeRef<ControlObject>(control);
}

// A control or control array of a feature the game window does not have yet:
// the name is known to scripts, and using it fails with the toolkit's error.
automation::ObjectRef NoControl() {
    return Control(nullptr);
}
automation::ObjectRef NoControlArray() {
    return ControlArrayObject::none();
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

// The list is built afresh at each call, so it picks up variables and controls as they are at that
// moment. Order matters because the host adds rows from first to last: of two equal names, the
// earlier reaches the engine first. No duplicates are removed here; a name the engine refuses is
// dealt with in ScriptHost::AddNamedObjects.
std::vector<ScriptNamedObject> ScriptNamedObjects(Game &game, int controlReferencesMode) {
    std::vector<ScriptNamedObject> rows;
    VariablesCollection &integers = game.Variables();
    // The collections count from 1, so with a count of 3 the items are 1, 2 and 3; starting at 0
    // or stopping before Count would miss the range.
    for (int n = 1; n <= integers.Count(); ++n) {
        ClassVariable &variable = integers.Item(n);
        // The reference is made from the variable's own address, not from a copy, so a script that
        // assigns to it changes the game's variable.
        rows.push_back({variable.Name, automation::ObjectRef(&variable), true});
    }
    VariantCollection &variants = game.VariablesVariant();
    for (int n = 1; n <= variants.Count(); ++n) {
        ClassVariableVariant &variable = variants.Item(n);
        rows.push_back({variable.Name, automation::ObjectRef(&variable), true});
    }
    ScriptControlArrays &arrays = game.scriptControlArrays();
    // Taken once and used for WindowObject and, in mode 2, for SoftwareObjects, so both names lead
    // to the same object.
    const automation::ObjectRef window = GameObject::instance();
    // The last value of a row decides whether the object's members also work as bare names. Rows
    // that dereference a pointer, such as TimerObject, PicBox, ImgBox and PickedObject, need those
    // arrays to exist before this call. Rows that pass a pointer to Control can hold null.
    const std::initializer_list<ScriptNamedObject> fixed = {
        {QStringLiteral("Hotspot"), ControlArrayObject::of(game.Area()), true},
        {QStringLiteral("Text"), ControlArrayObject::of(game.Text()), true},
        {QStringLiteral("ScreenObject"), toolkit::ScreenObject(), true},
        {QStringLiteral("AppObject"), toolkit::AppObject(), true},
        {QStringLiteral("PrinterObject"), toolkit::PrinterObject(), true},
        {QStringLiteral("PrintersCollection"), toolkit::PrintersCollection(), true},
        {QStringLiteral("ClipboardObject"), toolkit::ClipboardObject(), true},
        {QStringLiteral("TimerObject"), ControlArrayObject::of(*arrays.TimerObject), true},
        {QStringLiteral("VideoPlayerObject"), VideoPlayerOf(game), true},
        {QStringLiteral("CheckBoxObject"), NoControlArray(), false},
        {QStringLiteral("LineObject"), NoControlArray(), false},
        {QStringLiteral("ShapeObject"), NoControlArray(), false},
        {QStringLiteral("TextBoxObject"), NoControlArray(), false},
        {QStringLiteral("PictureBoxObject"), ControlArrayObject::of(*arrays.PicBox), false},
        {QStringLiteral("ListBoxObject"), NoControlArray(), false},
        {QStringLiteral("ImageBoxObject"), ControlArrayObject::of(*arrays.ImgBox), false},
        {QStringLiteral("FileBoxObject"), NoControlArray(), false},
        {QStringLiteral("DirBoxObject"), NoControlArray(), false},
        {QStringLiteral("DriveBoxObject"), NoControlArray(), false},
        {QStringLiteral("MessageObject"), Control(game.messageStrip().LabelMessageBox), false},
        {QStringLiteral("MessageCanvasObject"), Control(game.messageStrip().FrameMessageBox), false},
        {QStringLiteral("MessageTimerObject"), Control(game.TimerMessageBox), false},
        {QStringLiteral("DialogueObject"), NoControlArray(), false},
        {QStringLiteral("DialogueCanvasObject"), NoControl(), false},
        {QStringLiteral("BackgroundObject"), Control(game.PictureBox), false},
        {QStringLiteral("BackgroundHotspotObject"), Control(game.BackImage), false},
        {QStringLiteral("InventoryItemObject"), ControlArrayObject::of(*game.PickedObject), false},
        {QStringLiteral("InventoryButtonObject"), NoControl(), false},
        {QStringLiteral("InventoryCanvasObject"), NoControl(), false},
        {QStringLiteral("InventoryBackgroundObject"), NoControl(), false},
        {QStringLiteral("InventoryTimerObject"), NoControl(), false},
        {QStringLiteral("FramesHistoryObject"),
         automation::makeRef<FramesHistoryObject>(game.FramesHistory()), false},
        {QStringLiteral("RipplingWaterObject"), NoControl(), false},
        {QStringLiteral("AnimatedGifObject"), ControlArrayObject::of(game.AniGif()), false},
        {QStringLiteral("AnimatedGifCanvasObject"), ControlArrayObject::of(game.AniGifBox()), false},
        {QStringLiteral("ScriptControlObject"), game.ScriptControl, false},
        {QStringLiteral("ScriptControl2Object"), game.ScriptControl2, false},
        {QStringLiteral("TimedEventObject"), NoControlArray(), false},
        {QStringLiteral("WindowObject"), window, false},
        {QStringLiteral("ExitMenuObject"), NoControl(), false},
        {QStringLiteral("SaveMenuObject"), NoControl(), false},
        {QStringLiteral("LoadMenuObject"), NoControl(), false},
        {QStringLiteral("OptionsMenuObject"), NoControl(), false},
        {QStringLiteral("DebugMenuObject"), NoControl(), false},
        {QStringLiteral("DisableEffectsMenuObject"), NoControl(), false},
        {QStringLiteral("TransitionsMenuObject"), NoControl(), false},
    };
    // Copies the rows behind the variables. With two integer variables and one variant, the
    // variables take positions 0 to 2 and Hotspot lands at 3.
    rows.insert(rows.end(), fixed.begin(), fixed.end());
    // WindowObject offers the window under its name only; this extra row makes its members bare
    // names as well. It comes last, after the names listed above have been added.
    if (controlReferencesMode == 2) rows.push_back({QStringLiteral("SoftwareObjects"), window, true});
    return rows;
}
