#pragma once

#include "presentation/FrameCapture.h"

class Game;

// The frame capture's way to the inventory bar, which is built after it and
// sits above it: answered by the window's inventory when a capture asks.
class FrameCaptureLinks final : public FrameCapture::Links {
public:
    explicit FrameCaptureLinks(Game &game) : game_(game) {}

    QWidget &Inventory2() override;
    void Inventory_Hide() override;

private:
    Game &game_;
};
