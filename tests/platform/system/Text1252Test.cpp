#include "system/Text1252.h"

#include <gtest/gtest.h>

TEST(Text1252, RoundTripsEveryByteAndMapsTheEuroSign) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(sys::toWindows1252(sys::fromWindows1252(all)), all);
    EXPECT_EQ(sys::fromWindows1252(QByteArray("\x80")), QString(QChar(0x20AC)));
    EXPECT_EQ(sys::toWindows1252(QString(QChar(0x4E00))), QByteArray("?"));
}
