/*
 * Checks the reader of the water description file, case by case, against files written into a
 * temporary game folder. A case either names the error number the reader must raise or gives the
 * values it must return.
 */
#include "ErrorNumber.h"
#include "GameFolderBuilder.h"

#include "automation/VbError.h"
#include "effects/RipplingWaterFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace errc = automation::errc;
using fixture::Value;
using fixture::Values;

TEST(RipplingWaterFile, ReadsTheRegionTheWaveAndTheOptionalReverseFlag) {
    struct Case {
        const char *what;
        Values values;
        std::optional<int> error; // else the values below
        RipplingWaterFile expected;
    };
    // Six leading values of mixed types come before the description, so the region starts at the
    // seventh value and the optional reverse flag is the thirteenth.
    const Values header = {"rwe", 1, 2, "x", "", 0};
    auto with = [&](Values tail) {
        Values v = header;
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    // The speed of 40000 fails because a signed 16-bit number ends at 32767.
    const Case cases[] = {
        {"twelve values: not reversed", with({100, 50, 200, 40, 6, 8}), {}, {100, 50, 200, 40, 6, 8, false}},
        {"a thirteenth value True", with({100, 50, 200, 40, 6, 8, true}), {}, {100, 50, 200, 40, 6, 8, true}},
        {"a thirteenth value False", with({1, 2, 3, 4, 5, 6, false}), {}, {1, 2, 3, 4, 5, 6, false}},
        {"the file ends before the speed", with({100, 50, 200, 40, 6}), errc::kInputPastEndOfFile, {}},
        {"a speed beyond 16 bits", with({100, 50, 200, 40, 6, 40000}), errc::kOverflow, {}},
        {"a width that is no number", with({100, 50, "wide", 40, 6, 8}), errc::kTypeMismatch, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one case's file from being read by the next.
        fixture::GameFolderBuilder game;
        game.writeValues("Frames\\Sea.rwe", c.values);
        const QString path = game.folder() + "Frames\\Sea.rwe";
        if (c.error) {
            EXPECT_EQ(errorOf([&] { ReadRipplingWaterFile(path); }), *c.error);
            // A failed read returns nothing to compare.
            continue;
        }
        const RipplingWaterFile read = ReadRipplingWaterFile(path);
        EXPECT_EQ(read.region(), c.expected.region());
        EXPECT_EQ(read.RippleParam, c.expected.RippleParam);
        EXPECT_EQ(read.RippleSpeed, c.expected.RippleSpeed);
        EXPECT_EQ(read.RippleReverse, c.expected.RippleReverse);
    }
}

} // namespace
