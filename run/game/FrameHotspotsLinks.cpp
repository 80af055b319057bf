#include "game/FrameHotspotsLinks.h"

#include "game/Game.h"
#include "presentation/FrameTransitions.h"
#include "video/OneTimeVideo.h"

void FrameHotspotsLinks::KeepOneTimeVideoInFront() {
    game_.oneTimeVideo().KeepInFront();
}

bool FrameHotspotsLinks::TransitionUnderWay() {
    return game_.transitions().TransitionUnderWay();
}
