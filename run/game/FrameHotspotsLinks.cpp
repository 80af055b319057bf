#include "game/FrameHotspotsLinks.h"

#include "game/Game.h"
#include "game/GameParts.h"
#include "presentation/FrameTransitions.h"
#include "video/OneTimeVideo.h"

void FrameHotspotsLinks::KeepOneTimeVideoInFront() {
    GameParts::oneTimeVideo(game_).KeepInFront();
}

bool FrameHotspotsLinks::TransitionUnderWay() {
    return GameParts::transitions(game_).TransitionUnderWay();
}
