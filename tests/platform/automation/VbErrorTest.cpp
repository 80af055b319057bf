/*
 * Checks that an error built from a bare number picks up the matching runtime text, and that one
 * built with its own text and source keeps both.
 */
#include "automation/VbError.h"

#include <gtest/gtest.h>

using namespace automation;

TEST(VbError, FillsTheRuntimeTextForItsNumber) {
    const struct {
        int number;
        const char *text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {13, "Type mismatch"},
        {62, "Input past end of file"},
        {94, "Invalid use of Null"},
        {438, "Object doesn't support this property or method"},
        {457, "This key is already associated with an element of this collection"},
        {31337, "Application-defined or object-defined error"},
    };
    for (const auto &c : cases) {
        const VbError error(c.number);
        EXPECT_EQ(error.number(), c.number);
        EXPECT_EQ(error.description(), QString::fromLatin1(c.text));
    }
    // A given description wins over the runtime text. what() joins the number and the description,
    // "Error 53: " first, and leaves the source "run" out.
    const VbError own(53, "Config\\General is missing", "run");
    EXPECT_EQ(own.description(), "Config\\General is missing");
    EXPECT_EQ(own.source(), "run");
    EXPECT_STREQ(own.what(), "Error 53: Config\\General is missing");
}
