#pragma once

#include "engine/FrameHotspots.h"

class Game;

// What the hotspots ask of the one-time video and the transitions, built
// after them, answered by the game window that owns both.
class FrameHotspotsLinks final : public FrameHotspots::Links {
public:
    explicit FrameHotspotsLinks(Game &game) : game_(game) {}

    void KeepOneTimeVideoInFront() override;
    bool TransitionUnderWay() override;

private:
    Game &game_;
};
