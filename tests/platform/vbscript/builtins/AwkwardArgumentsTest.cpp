/*
 * Sweeps the table of built-ins with combinations of extreme, empty, null, array and object
 * values, calling each entry directly instead of by name. Results are discarded, since only the
 * kind of exception matters. For each permitted argument count up to three, a list of indexes
 * steps through the combinations, so a new entry in values multiplies the work: 18 values already
 * make 5832 calls for three arguments.
 */
#include <limits>

#include <gtest/gtest.h>

#include "BuiltinsCall.h"

using namespace builtins_test;

// Every built-in, given every mix of awkward values for its first three
// arguments, returns a value or raises a script error: never anything else.
TEST(AwkwardArguments, OnlyScriptErrorsComeOut) {
    const std::vector<Variant> values = {
        E(),
        N(),
        I(-1),
        I(0),
        I(7),
        L(std::numeric_limits<int32_t>::max()),
        L(std::numeric_limits<int32_t>::min()),
        D(1e300),
        D(-0.5),
        D(std::numeric_limits<double>::infinity()),
        D(std::numeric_limits<double>::quiet_NaN()),
        S(""),
        S("abc"),
        S("2001-02-03"),
        Variant::nothing(),
        Variant::fromArray(automation::SafeArray::fromList({I(1), N()})),
        Variant::fromArray(automation::SafeArray({{0, 2}, {1, 2}})),
        Variant::fromArray(automation::SafeArray()),
    };
    for (const auto &entry : vbscript::builtins::functions()) {
        const int most = std::min(entry.maxArgs, 3);
        for (int count = entry.minArgs; count <= most; ++count) {
            // With no arguments this is empty, and the loop below makes one call and stops.
            std::vector<size_t> pick(count, 0);
            while (true) {
                std::vector<Variant> args;
                for (size_t p : pick)
                    args.push_back(values[p]);
                try {
                    entry.function(args);
                } catch (const automation::VbError &) {
                } catch (...) {
                    ADD_FAILURE() << entry.name << " threw something other than a script error";
                }
                // Advances pick like an odometer whose first wheel turns fastest. With two
                // arguments, {17, 0} overflows the first index, which returns to 0 and carries,
                // giving {0, 1}. When the carry runs past the last index, i equals count and the
                // sweep is done.
                int i = 0;
                while (i < count && ++pick[i] == values.size())
                    pick[i++] = 0;
                if (i == count) break;
            }
        }
    }
}
