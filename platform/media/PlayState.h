#pragma once

namespace media {

// The play states that scripts and the game window read.
enum PlayState : int { Stopped = 0, Paused = 1, Playing = 2 };

} // namespace media
