// The game window's mouse-pointer members: which of its controls carry the
// project's default pointer, and the screen's pointer around videos.
#include "game/Game.h"
#include "game/GameParts.h"

#include "core/AniGifElements.h"
#include "core/FrameTexts.h"
#include "core/MessageStrip.h"
#include "engine/FrameHotspots.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "pointer/DefaultPointer.h"
#include "presentation/FrameTransitions.h"

#include <vector>

namespace {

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
            GameParts::messageStrip(game).FrameMessageBox,
            GameParts::messageStrip(game).LabelMessageBox,
            named("Inventory1"),
            named("Inventory2"),
            named("Inventory_Background"),
            GameParts::transitions(game).picWhere,
            GameParts::transitions(game).picStart,
            GameParts::transitions(game).picEnd,
            named("PicRipplingWater")};
}

} // namespace

void Game::SetScreenPointerArrow() {
    ::SetScreenPointerArrow();
}

void Game::SetScreenPointerDefault() {
    ::SetScreenPointerDefault();
}

void Game::ResetDefaultPointer() {
    ::ResetDefaultPointer(PointerCarriers(*this));
}
