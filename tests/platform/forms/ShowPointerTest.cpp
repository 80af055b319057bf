// The show-pointer counter: the pointer is hidden while the count is below
// zero, and a scope gives back what it took however it is left.
#include "forms/ShowPointer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

#include <stdexcept>

namespace {

bool PointerHidden() {
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::BlankCursor;
}

TEST(ShowPointer, CountsHidesAndShows) {
    EXPECT_EQ(forms::showPointer(false), -1);
    EXPECT_TRUE(PointerHidden());
    EXPECT_EQ(forms::showPointer(false), -2);
    EXPECT_EQ(forms::showPointer(true), -1);
    EXPECT_TRUE(PointerHidden());
    EXPECT_EQ(forms::showPointer(true), 0);
    EXPECT_FALSE(PointerHidden());
}

TEST(ShowPointer, ScopeGivesThePointerBackWhenLeftByAnError) {
    try {
        forms::HiddenPointerScope hidden;
        EXPECT_TRUE(PointerHidden());
        throw std::runtime_error("the wait failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(PointerHidden());
    EXPECT_EQ(forms::showPointer(false), -1);
    EXPECT_EQ(forms::showPointer(true), 0);
}

} // namespace
