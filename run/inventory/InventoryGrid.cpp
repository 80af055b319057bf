#include "inventory/InventoryGrid.h"

#include <algorithm>

int InventoryGrid::ItemsPerRow() const {
    const int cellWidth = spacingX + kIconSize;
    if (cellWidth <= 0) return 1;
    const int perRow = projectWidth / cellWidth - (menuButtonVisible ? 1 : 0);
    return std::max(perRow, 1);
}

int InventoryGrid::Column(int item) const {
    return (item - 1) % ItemsPerRow();
}

int InventoryGrid::Row(int item) const {
    return (item - 1) / ItemsPerRow();
}

int InventoryGrid::Left(int item) const {
    return (spacingX + kIconSize) * Column(item) + spacingX;
}

int InventoryGrid::Top(int item) const {
    return (spacingY + kIconSize) * Row(item) + spacingY;
}

int InventoryGrid::BarHeight(int items) const {
    return (spacingY + kIconSize) * (Row(std::max(items, 1)) + 1) + spacingY;
}
