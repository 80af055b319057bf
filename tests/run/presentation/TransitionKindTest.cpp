/*
 * Checks TransitionKindOf() against a table of numbers, one test for each row, and the constant
 * for the highest number separately. The rows take in both ends of int16_t and the neighbours of
 * the valid range, -1 and 6.
 */
#include "presentation/TransitionKind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KindCase {
    const char *name;
    int16_t number;
    TransitionKind kind;
};

// The numbers games give and the kind each names: 0 and 1 blend, 2 to 5
// slide, anything else animates nothing.
const KindCase kKindCases[] = {
    {"ZeroBlendsAsOneDoes", 0, TransitionKind::AlphaBlend},
    {"OneBlends", 1, TransitionKind::AlphaBlend},
    {"TwoSlidesLeft", 2, TransitionKind::SlideLeft},
    {"ThreeSlidesRight", 3, TransitionKind::SlideRight},
    {"FourSlidesUp", 4, TransitionKind::SlideUp},
    {"FiveSlidesDown", 5, TransitionKind::SlideDown},
    {"SixIsNone", 6, TransitionKind::None},
    {"MinusOneIsNone", -1, TransitionKind::None},
    {"LargestIntegerIsNone", 32767, TransitionKind::None},
    {"SmallestIntegerIsNone", -32768, TransitionKind::None},
};

class TransitionKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(TransitionKindTest, TheNumberNamesItsKind) {
    EXPECT_EQ(TransitionKindOf(GetParam().number), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TransitionKindTest, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase> &info) {
                             // GoogleTest wants unique names without signs or spaces, so -1 is
                             // spelled out in words.
                             return std::string(info.param.name);
                         });

TEST(TransitionKindNames, FiveIsTheHighestNumberThatNamesAKind) {
    // Goes with the table: 5 still names a kind and 6 does not, so a new kind changes both.
    EXPECT_EQ(kHighestTransitionNumber, 5);
}

} // namespace
