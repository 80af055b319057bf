#pragma once

// Where the icons of the inventory bar stand, all in pixels. Each cell is an
// icon of 32 x 32 pixels and the spacing to its left and above it; the bar
// ends one spacing below its last row. With the menu button shown its column
// at the right end stays free. The spacings come from the project file as
// Longs: every position and size is worked out in 64 bits and kept within
// the toolkit's widget size, so that a spacing near either end of a Long puts
// the icons far out of view instead of overflowing.
struct InventoryGrid {
    int projectWidth = 0;
    int spacingX = 0;
    int spacingY = 0;
    bool menuButtonVisible = false;

    static constexpr int kIconSize = 32;
    // The toolkit's largest widget size (QWIDGETSIZE_MAX); in twips it
    // still fits an int.
    static constexpr int kMaxPixels = (1 << 24) - 1;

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
    // The spacings, kept within kMaxPixels either way.
    int SpacingX() const;
    int SpacingY() const;
};
