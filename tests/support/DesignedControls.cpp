#include "DesignedControls.h"

#include "forms/Twips.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace fixture {

void ExpectDesignedControls(QWidget &window, const std::vector<DesignedControl> &design) {
    QStringList names;
    for (const DesignedControl &control : design) {
        names << control.name;
        const auto *widget = window.findChild<QWidget *>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_STREQ(widget->metaObject()->className(), control.kind) << control.name;
        const QRect &twips = control.twips;
        EXPECT_EQ(widget->geometry(),
                  QRect(forms::twipsToPixels(twips.x()), forms::twipsToPixels(twips.y()),
                        forms::twipsToPixels(twips.width()), forms::twipsToPixels(twips.height())))
            << control.name;
    }
    QStringList tabOrder;
    for (QWidget *next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain())
        if (names.contains(next->objectName())) tabOrder << next->objectName();
    EXPECT_EQ(tabOrder, names);
}

} // namespace fixture
