/*
 * Turns an item's number into its column and row, and these into pixels; positions are summed in
 * 64 bits and clamped last, so extreme spacings cannot overflow.
 */
#include "inventory/InventoryGrid.h"

#include <algorithm>
#include <cstdint>

namespace {

int ClampedPixels(int64_t pixels) {
    return int(std::clamp<int64_t>(pixels, -InventoryGrid::kMaxPixels, InventoryGrid::kMaxPixels));
}

} // namespace

int InventoryGrid::ItemsPerRow() const {
    const int64_t cellWidth = int64_t(spacingX) + kIconSize;
    if (cellWidth <= 0) return 1;
    // At width 640 and spacing 8 a cell is 40 wide: 16 fit, or 15 beside the menu button.
    const int64_t perRow = projectWidth / cellWidth - (menuButtonVisible ? 1 : 0);
    return int(std::max<int64_t>(perRow, 1));
}

int InventoryGrid::Column(int item) const {
    return (item - 1) % ItemsPerRow();
}

int InventoryGrid::Row(int item) const {
    return (item - 1) / ItemsPerRow();
}

int InventoryGrid::Left(int item) const {
    return ClampedPixels((int64_t(spacingX) + kIconSize) * Column(item) + spacingX);
}

int InventoryGrid::Top(int item) const {
    return ClampedPixels((int64_t(spacingY) + kIconSize) * Row(item) + spacingY);
}

int InventoryGrid::BarHeight(int items) const {
    // With 16 a row and spacing 8, 17 items take two rows: 40 * 2 + 8 = 88.
    return ClampedPixels((int64_t(spacingY) + kIconSize) * (Row(std::max(items, 1)) + 1) + spacingY);
}

int InventoryGrid::SpacingX() const {
    return ClampedPixels(spacingX);
}

int InventoryGrid::SpacingY() const {
    return ClampedPixels(spacingY);
}
