// Colour numbers as scripts give them: RGB numbers and the system colours.
#include "forms/Colors.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(Colors, ScriptNumbersBecomeColours) {
    const QPalette palette = QApplication::palette();
    struct Case {
        qint64 number;
        std::optional<QColor> color;
    };
    const Case cases[] = {
        {0, QColor(Qt::black)},
        {0xFF, QColor(Qt::red)},
        {0xFF0000, QColor(Qt::blue)},
        {0xFFFFFF, QColor(Qt::white)},
        // vbButtonFace, vbWindowText, vbHighlight, vbInfoBackground as the
        // negative Longs scripts hold.
        {-2147483633, palette.color(QPalette::Active, QPalette::Button)},
        {-2147483640, palette.color(QPalette::Active, QPalette::Text)},
        {-2147483635, palette.color(QPalette::Active, QPalette::Highlight)},
        {0x80000018, palette.color(QPalette::Active, QPalette::ToolTipBase)},
        {0x1000000, std::nullopt},
        {0x80000019, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(forms::colorFromOleColor(c.number), c.color);
    }
}

} // namespace
