#include "forms/BusyPointer.h"
#include "forms/Colors.h"
#include "forms/Pump.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(BusyPointer, OneStateNotAStack) {
    using forms::ScreenPointer;
    forms::setBusyPointer(true);
    forms::setBusyPointer(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    forms::setScreenPointer(ScreenPointer::Arrow);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    forms::setBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(forms::screenPointer(), ScreenPointer::Default);
    forms::setBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Pump, RunsPendingWorkNestedAndKeepsDeferredDeletes) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    auto *doomed = new QObject;
    QPointer<QObject> watch = doomed;
    QTimer::singleShot(0, [&] {
        doomed->deleteLater();
        forms::processPendingEvents(); // a wait inside a handler
        EXPECT_TRUE(watch) << "deleted under a handler that is still running";
    });
    forms::processPendingEvents();
    forms::processPendingEvents();
    EXPECT_TRUE(ran);
}

TEST(Colors, NumberForm) {
    EXPECT_EQ(forms::colorFromNumber(0), QColor(0, 0, 0));
    EXPECT_EQ(forms::colorFromNumber(255), QColor(255, 0, 0));
    EXPECT_EQ(forms::colorFromNumber(65280), QColor(0, 255, 0));
    EXPECT_EQ(forms::colorFromNumber(16711680), QColor(0, 0, 255));
    EXPECT_EQ(forms::colorFromNumber(0x1C0C0C0), QColor(192, 192, 192));
    EXPECT_EQ(forms::numberFromColor(QColor(128, 64, 32)), 128 + 256 * 64 + 65536 * 32);
}

} // namespace
