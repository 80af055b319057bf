// The inventory bar's slide down from above the game area and back up.
#include "inventory/Inventory.h"

#include "core/GameWindowState.h"
#include "core/HandlerDepth.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "project/ProjectInformation.h"
#include "system/Clock.h"

#include <cmath>

namespace {

// The whole height passes in about this time.
constexpr double kSlideSeconds = 0.3;
// Steps between two measurements of the step.
constexpr int kStepsPerMeasure = 5;
constexpr int kMeasuringStep = 2;
// The first steps, before anything is measured.
constexpr double kFirstStepTwips = 15;
// A slide that lasts this many times its duration (a clock that stands
// still, a bar with no height) ends where it was going at once.
constexpr double kGiveUpFactor = 10;

} // namespace

void Inventory::ShowInventory() {
    InventorySlideMode = kSlideDown;
    InventoryShown = true;
    if (!services_.state.InventoryMoving && ProjectInformation.InventoryEnabled) Inventory_Move();
}

void Inventory::HideInventory() {
    InventorySlideMode = kSlideUp;
    InventoryShown = false;
    if (!services_.state.InventoryMoving && ProjectInformation.InventoryEnabled) Inventory_Move();
}

void Inventory::RequestHideInventory() {
    // With a right click toggling the bar, only a click sends it away.
    if (ProjectInformation.RightClickTogglesInventory) return;
    HideInventory();
}

void Inventory::HideInventoryIfItem(QWidget *Source) {
    if (IsInventoryItem(Source)) RequestHideInventory();
}

void Inventory::SetBarTop(double twips) {
    forms::moveTwips(Inventory1, 0, static_cast<int>(std::lround(twips)));
}

void Inventory::Inventory_Move() {
    HandlerScope running(services_.runningHandlers);
    services_.state.InventoryMoving = true;
    // Seconds on the player's clock, which a change of the wall clock does not move.
    const double started = sys::clockSeconds();
    double t0 = started;
    double step = kFirstStepTwips;
    int k = 0;
    // The position is kept to fractions of a twip: however fast the loop
    // turns, each step adds its share and the bar arrives in about the
    // slide's time.
    double y = forms::topTwips(Inventory1);
    int placed = Inventory1->y();
    for (;;) {
        const int h = forms::heightTwips(Inventory1);
        // Someone else placed the bar meanwhile (a new game, a capture):
        // go on from where it is.
        if (Inventory1->y() != placed) y = forms::topTwips(Inventory1);
        if (InventorySlideMode == kSlideNone || (InventorySlideMode == kSlideDown && y >= 0) ||
            (InventorySlideMode == kSlideUp && y <= -h)) {
            services_.state.InventoryMoving = false;
            return;
        }
        // A popped-up bar cannot be pushed up.
        if (InventoryPoppedUp) InventorySlideMode = kSlideDown;
        k = (k + 1) % kStepsPerMeasure;
        const double now = sys::clockSeconds();
        if (k == kMeasuringStep) {
            step = (now - t0) * h / (kSlideSeconds * kStepsPerMeasure);
            t0 = now;
        }
        const bool late = now - started > kGiveUpFactor * kSlideSeconds;
        if (InventorySlideMode == kSlideDown) {
            if (ProjectInformation.InventoryAnimatedShow && !late) {
                y = std::min(y + step, 0.0);
                SetBarTop(y);
                placed = Inventory1->y();
                forms::processPendingEvents();
            } else {
                y = 0;
                SetBarTop(y);
                placed = Inventory1->y();
            }
        } else {
            if (ProjectInformation.InventoryAnimatedHide && !late) {
                y = std::max(y - step, double(-h));
                SetBarTop(y);
                placed = Inventory1->y();
                forms::processPendingEvents();
            } else {
                y = -h;
                SetBarTop(y);
                placed = Inventory1->y();
            }
        }
    }
}

void Inventory::Inventory_Hide() {
    services_.state.InventoryMoving = true;
    forms::moveTwips(Inventory1, 0, -forms::heightTwips(Inventory1));
    services_.state.InventoryMoving = false;
}

void Inventory::TimerInventory_Timer() {
    HandlerScope running(services_.runningHandlers);
    TimerInventory->setEnabled(false);
    InventoryPoppedUp = false;
    // Without an animated hide the bar stays down until the mouse moves over
    // the frame.
    if (ProjectInformation.InventoryAnimatedHide) RequestHideInventory();
}
