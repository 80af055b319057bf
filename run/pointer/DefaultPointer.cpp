#include "pointer/DefaultPointer.h"

#include "core/AniGifElements.h"
#include "game/Game.h"
#include "core/MessageStrip.h"
#include "core/PlayablePath.h"
#include "forms/BusyPointer.h"
#include "forms/ControlArray.h"
#include "forms/CursorFile.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/MousePointer.h"
#include "forms/PictureBox.h"
#include "presentation/FrameTransitions.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "pointer/ControlPointer.h"
#include "project/ProjectInformation.h"

#include <QCursor>

#include <vector>

namespace {

bool IsSystemPointer() {
    const QString &name = ProjectInformation.DefaultCursorName;
    return name.isEmpty() || name.toLower() == QLatin1String("default");
}

// The project's pointer; throws when its file cannot be read.
QCursor ProjectCursor() {
    return forms::loadCursorFile(
        PlayablePath(ResolveMediaFile(ProjectFolders.IconsFolder + ProjectInformation.DefaultCursorName)));
}

template <typename T>
QWidget *Template(forms::ControlArray<T> &array) {
    return array.find(0);
}

// The controls that carry the default pointer, in the order they take it.
// The inventory bar and the rippling-water picture are found by name, so
// they take it once they are there.
std::vector<QWidget *> PointerCarriers(Game &game) {
    const auto named = [&game](const char *name) { return game.findChild<QWidget *>(QLatin1String(name)); };
    return {game.PictureBox,
            game.BackImage,
            Template(game.Area()),
            Template(game.AniGifBox()),
            Template(game.Text()),
            Template(*game.PickedObject),
            game.messageStrip().FrameMessageBox,
            game.messageStrip().LabelMessageBox,
            named("Inventory1"),
            named("Inventory2"),
            named("Inventory_Background"),
            game.transitions().picWhere,
            game.transitions().picStart,
            game.transitions().picEnd,
            named("PicRipplingWater")};
}

} // namespace

void ApplyDefaultCursor(QWidget *object) {
    if (!object) return;
    try {
        if (IsSystemPointer())
            SetControlPointer(object, forms::vbDefault, QImage());
        else
            SetControlPointer(object, forms::vbCustom, forms::iconOfCursor(ProjectCursor()));
    } catch (...) {
        // Reported by the media-file lookup, or a picture that is no pointer:
        // the control keeps its pointer.
    }
}

void ApplyDefaultCursorToScreen() {
    try {
        forms::setScreenIcon(IsSystemPointer() ? std::nullopt : std::optional<QCursor>(ProjectCursor()));
    } catch (...) {
        // As for the controls: the screen keeps its pointer picture.
    }
}

void ResetDefaultPointer(Game &game) {
    for (QWidget *carrier : PointerCarriers(game))
        ApplyDefaultCursor(carrier);
    ApplyDefaultCursorToScreen();
    // The screen keeps the picture for the next video but no longer overrides
    // the controls; an hourglass of work still going on stays.
    const forms::ScreenPointer screen = forms::screenPointer();
    if (screen == forms::ScreenPointer::Arrow || screen == forms::ScreenPointer::Custom)
        forms::setScreenPointer(forms::ScreenPointer::Default);
}

void ApplyDefaultCursorToHotspots(Game &game) {
    for (int index : game.Area().indices())
        ApplyDefaultCursor(&game.Area().at(index));
    for (int index : game.AniGifBox().indices())
        ApplyDefaultCursor(&game.AniGifBox().at(index));
}

void SetScreenPointerArrow() {
    forms::setScreenPointer(IsSystemPointer() ? forms::ScreenPointer::Arrow : forms::ScreenPointer::Custom);
}

void SetScreenPointerDefault() {
    forms::setScreenPointer(forms::ScreenPointer::Default);
}
