// Members of the game window that actions, input, scripts and the script host
// call in their places, whose features are not built yet. Each does nothing
// until its feature fills it in, or answers what that feature answers while
// idle.
#include "engine/Game.h"

#include "automation/Variant.h"

// Mouse pointer: the arrow over the whole screen, and back to the default;
// the new default pointer on the window's controls and on the hotspots.
void Game::SetScreenPointerArrow() {}
void Game::SetScreenPointerDefault() {}
void Game::ResetDefaultPointer() {}
void Game::ApplyDefaultCursorToHotspots() {}
// Mouse pointer: the game window's own pointer back to the default, after
// each rippling-water image.
void Game::SetWindowPointerDefault() {}

// One-time video: plays a video over the game area.
void Game::PlayMovieWithStop(const QString &, QWidget *, bool, int32_t, int32_t, int32_t, int32_t) {}
bool Game::IsOneTimeVideoPlaying() {
    return false;
}
void Game::StopOneTimeVideoPlayer() {}
