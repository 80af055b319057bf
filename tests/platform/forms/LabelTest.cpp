#include "forms/LabelControl.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A self-sizing label keeps the edge its alignment names: the left edge,
// the right edge, or its centre.
TEST(Label, AutoSizeKeepsTheAlignedEdge) {
    struct Case {
        int alignment;
        const char *what;
    };
    for (const Case &c : {Case{forms::vbLeftJustify, "left"}, Case{forms::vbRightJustify, "right"},
                          Case{forms::vbCenter, "centre"}}) {
        QWidget container;
        container.resize(400, 200);
        forms::LabelControl label(&container);
        label.setAlignment(c.alignment);
        label.setGeometry(100, 10, 0, 20);
        label.setAutoSize(true);
        label.setCaption("");
        const QRect empty = label.geometry();
        label.setCaption("A message of some length");
        const QRect filled = label.geometry();
        EXPECT_GT(filled.width(), 100) << c.what;
        EXPECT_EQ(filled.height(), QFontMetrics(label.font()).height()) << c.what;
        EXPECT_EQ(filled.top(), 10);
        switch (c.alignment) {
            case forms::vbLeftJustify: EXPECT_EQ(filled.left(), empty.left()); break;
            case forms::vbRightJustify: EXPECT_EQ(filled.right(), empty.right()); break;
            default: EXPECT_LE(std::abs(filled.center().x() - empty.center().x()), 1); break;
        }
    }
}

TEST(Label, LineBreaksAndWordWrapMakeItTaller) {
    QWidget container;
    forms::LabelControl label(&container);
    label.setAutoSize(true);
    label.setCaption("one line");
    const int lineHeight = label.height();
    label.setCaption("first\r\nsecond\nthird");
    EXPECT_EQ(label.height(), 3 * lineHeight);

    label.setWordWrap(true);
    label.setAutoSize(false);
    label.resize(60, 5);
    label.setAutoSize(true);
    label.setCaption("many short words that cannot stand on one line of sixty pixels");
    EXPECT_EQ(label.width(), 60);
    EXPECT_GT(label.height(), 3 * lineHeight);
}

TEST(Label, MnemonicAmpersands) {
    QWidget container;
    forms::LabelControl label(&container);
    label.setAutoSize(true);
    label.setCaption("A&&B");
    const int withMnemonic = label.width();
    label.setUseMnemonic(false);
    EXPECT_GT(label.width(), withMnemonic);
}

} // namespace
