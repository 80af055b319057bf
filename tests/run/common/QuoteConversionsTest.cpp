/*
 * Runs one stored text through both conversions: PipeToQuote replaces only the pipe,
 * ConvertSpecialQuotes only character 0xFE and the tilde.
 */
#include "common/QuoteConversions.h"

#include <gtest/gtest.h>

TEST(QuoteConversions, EachConversionRestoresOnlyItsOwnStandIns) {
    const QString stored = QStringLiteral("a|b") + QChar(0xFE) + QStringLiteral("c~d");
    EXPECT_EQ(PipeToQuote(stored), QStringLiteral("a\"b") + QChar(0xFE) + QStringLiteral("c~d"));
    EXPECT_EQ(ConvertSpecialQuotes(stored), QStringLiteral("a|b\"c\"d"));
}
