/*
 * Checks the bounds, element order, resizing and erasing of SafeArray. One two-dimensional grid is
 * filled, misused and then enlarged, so its corner element shows that the refused calls left the
 * data intact. Smaller arrays show how fixed and dynamic ones differ.
 */
#include "ErrorNumber.h"
#include "automation/Variant.h"
#include "automation/VbError.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace automation;

namespace {

TEST(SafeArray, BoundsIndexesAndResizing) {
    // Each pair is a lower bound and a count: {0, 3} runs from 0 to 2 and {1, 2} from 1 to 2, six
    // elements in all.
    SafeArray grid({{0, 3}, {1, 2}}); // Dim grid(2, 1 To 2)
    EXPECT_EQ(grid.dimensions(), 2);
    EXPECT_EQ(grid.upperBound(1), 2);
    EXPECT_EQ(grid.lowerBound(2), 1);
    EXPECT_EQ(grid.size(), 6);
    const std::array<int32_t, 2> corner{2, 2};
    grid.at(corner) = Variant::fromString("corner");
    // For index (2, 2) the position is (2 - 0) + (2 - 1) * 3 = 5.
    EXPECT_EQ(grid.atFlat(5), Variant::fromString("corner")); // first dimension runs fastest

    const struct {
        const char *name;
        std::function<void()> action;
        int error;
    } failures[] = {
        {"index above",
         [&] {
             std::array<int32_t, 2> at{3, 1};
             grid.at(at);
         },
         automation::errc::kSubscriptOutOfRange},
        {"index below lower bound",
         [&] {
             std::array<int32_t, 2> at{0, 0};
             grid.at(at);
         },
         automation::errc::kSubscriptOutOfRange},
        {"wrong index count", [&] { grid.at(0); }, automation::errc::kSubscriptOutOfRange},
        {"missing dimension", [&] { grid.bound(3); }, automation::errc::kSubscriptOutOfRange},
        {"preserve changes a first dimension",
         [&] {
             // Preserving allows a change in the last dimension only; here the first would grow
             // from 3 to 4.
             grid.redim({{0, 4}, {1, 2}}, true);
         },
         automation::errc::kSubscriptOutOfRange},
    };
    for (const auto &f : failures)
        EXPECT_EQ(errorOf(f.action), f.error) << f.name;

    grid.redim({{0, 3}, {1, 4}}, true); // ReDim Preserve grid(2, 1 To 4)
    // Only the last dimension grew, so the corner keeps both its index and its content.
    EXPECT_EQ(grid.at(corner), Variant::fromString("corner"));
    EXPECT_EQ(grid.upperBound(2), 4);

    SafeArray fixed({{0, 2}});
    fixed.setFixed(true);
    fixed.at(0) = Variant::fromInt16(4);
    EXPECT_EQ(errorOf([&] { fixed.redim({{0, 5}}, false); }), automation::errc::kArrayFixedOrLocked);
    // Erasing a fixed array empties its elements but keeps its size; the dynamic one below loses
    // its dimensions altogether.
    fixed.erase();
    EXPECT_EQ(fixed.size(), 2);
    EXPECT_TRUE(fixed.at(0).isEmpty());

    SafeArray dynamic = SafeArray::fromList({Variant::fromInt16(1)});
    dynamic.erase();
    EXPECT_EQ(dynamic.dimensions(), 0);
    EXPECT_EQ(errorOf([&] { SafeArray({{0, -2}}); }), automation::errc::kSubscriptOutOfRange);
}

} // namespace
