#pragma once

// Where the icons of the inventory bar stand, all in pixels. Each cell is an
// icon of 32 x 32 pixels and the spacing to its left and above it; the bar
// ends one spacing below its last row. With the menu button shown its column
// at the right end stays free.
struct InventoryGrid {
    int projectWidth = 0;
    int spacingX = 0;
    int spacingY = 0;
    bool menuButtonVisible = false;

    static constexpr int kIconSize = 32;

    // Whole cells across the game area, less the menu button's column; at
    // least one, so that a narrow game or a wide spacing still lays the items
    // out (one a row) instead of dividing by zero.
    int ItemsPerRow() const;
    // Item i, counted from 1.
    int Column(int item) const;
    int Row(int item) const;
    int Left(int item) const;
    int Top(int item) const;
    // The bar's height when it holds `items` items (one row for none).
    int BarHeight(int items) const;
};
