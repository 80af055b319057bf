#pragma once

#include "EngineTestGame.h"
#include "FakeDisplay.h"

#include "forms/BusyPointer.h"

#include <functional>
#include <memory>
#include <vector>

// The game window loaded on a fake display of the size a test chooses, with
// the desktop mode saved from it as at program start, and the settling pause
// after a mode change recorded instead of waited.
class WindowTest : public EngineTest {
public:
    void SetUp() override;
    void TearDown() override;

    // A desktop of width x height at `frequency` Hz, 32 bits per pixel, that
    // offers `modes`, saved as the program's start does.
    void useDesktop(int width, int height, int frequency = 60,
                    std::vector<display::DisplayModeRecord> modes = {});

    std::shared_ptr<FakeDisplayState> display = std::make_shared<FakeDisplayState>();
    // The screen pointer during each settling pause.
    std::vector<forms::ScreenPointer> pauses;

private:
    std::function<void()> realPause_;
};
