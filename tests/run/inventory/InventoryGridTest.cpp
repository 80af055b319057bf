// Where the inventory bar puts each icon and how high it grows, worked out by
// hand from the grid's rule: a cell is 32 pixels and the spacing, the first
// icon stands one spacing in from the corner, and the menu button keeps the
// last column free.
#include "inventory/InventoryGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A spacing read from the project file is a Long; whatever it is, positions
// and sizes stay within the toolkit's largest widget size.
constexpr int kLongMax = std::numeric_limits<int32_t>::max();
constexpr int kLongMin = std::numeric_limits<int32_t>::min();
constexpr int kLargestWidgetSize = 16777215;

struct GridCase {
    const char *label;
    InventoryGrid grid;
    int perRow;
    int item;
    int left, top;
    int items; // the bar's height for this many items
    int barHeight;
};

class GridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTable, PlacesTheItemAndSizesTheBar) {
    const GridCase &c = GetParam();
    EXPECT_EQ(c.grid.ItemsPerRow(), c.perRow);
    EXPECT_EQ(c.grid.Left(c.item), c.left);
    EXPECT_EQ(c.grid.Top(c.item), c.top);
    EXPECT_EQ(c.grid.BarHeight(c.items), c.barHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridTable,
    ::testing::Values(
        // 640 / 42 = 15 cells; item 16 opens row 2.
        GridCase{"FirstItem", {640, 10, 10, false}, 15, 1, 10, 10, 0, 52},
        GridCase{"EndOfFirstRow", {640, 10, 10, false}, 15, 15, 598, 10, 15, 52},
        GridCase{"SecondRow", {640, 10, 10, false}, 15, 16, 10, 52, 16, 94},
        GridCase{"TwentyFiveItems", {640, 10, 10, false}, 15, 25, 388, 52, 25, 94},
        // The menu button's column stays free: 14 a row.
        GridCase{"MenuButtonRowEnd", {640, 10, 10, true}, 14, 14, 556, 10, 14, 52},
        GridCase{"MenuButtonSecondRow", {640, 10, 10, true}, 14, 15, 10, 52, 15, 94},
        // 320 / 42 = 7 a row: 25 items fill four rows.
        GridCase{"NarrowerGame", {320, 10, 10, false}, 7, 25, 136, 136, 25, 178},
        // 800 / 37 = 21 a row, rows 40 pixels high.
        GridCase{"OtherSpacings", {800, 5, 8, false}, 21, 22, 5, 48, 22, 88},
        GridCase{"NoSpacing", {640, 0, 0, false}, 20, 21, 0, 32, 21, 64},
        // Not one whole cell: one item a row rather than a division by zero.
        GridCase{"GameNarrowerThanACell", {30, 10, 10, false}, 1, 3, 10, 94, 3, 136},
        GridCase{"OnlyTheMenuButtonFits", {640, 300, 10, true}, 1, 2, 300, 52, 2, 94},
        GridCase{"SpacingEatsTheCell", {640, -32, 10, false}, 1, 2, -32, 52, 1, 52},
        // Sums that would overflow an int stop at the toolkit's limit.
        GridCase{"SpacingYNearTheTopOfALong",
                 {640, 10, kLongMax, false},
                 15,
                 16,
                 10,
                 kLargestWidgetSize,
                 1,
                 kLargestWidgetSize},
        GridCase{
            "SpacingXNearTheTopOfALong", {640, kLongMax, 10, false}, 1, 2, kLargestWidgetSize, 52, 2, 94},
        GridCase{"SpacingsAtTheBottomOfALong",
                 {640, kLongMin, kLongMin, false},
                 1,
                 2,
                 -kLargestWidgetSize,
                 -kLargestWidgetSize,
                 2,
                 -kLargestWidgetSize}),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
