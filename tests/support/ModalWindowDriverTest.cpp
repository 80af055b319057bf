// The driver of modal windows: a window up that no poll waits for fails the
// test at once, naming it, and a window another poll waits for is left to it.
#include "ModalWindowDriver.h"

#include <gtest/gtest-spi.h>

#include <QInputDialog>
#include <QMessageBox>

namespace {

TEST(ModalWindowDriverTest, AnUnexpectedModalWindowFailsAtOnceNamingIt) {
    EXPECT_NONFATAL_FAILURE(
        {
            bool ran = false;
            WhenShown<QMessageBox>([&ran](QMessageBox &) { ran = true; });
            QInputDialog wrong;
            wrong.setObjectName("wrongWindow");
            wrong.setWindowTitle("Not this one");
            // Closed by the driver: otherwise the test would hang here.
            EXPECT_EQ(wrong.exec(), QDialog::Rejected);
            EXPECT_FALSE(ran);
        },
        "waited for a modal QMessageBox, but QInputDialog \"wrongWindow\" titled \"Not this one\" is up");
}

TEST(ModalWindowDriverTest, AWindowThatAnotherPollWaitsForIsLeftToIt) {
    QString order;
    WhenShown<QInputDialog>([&order](QInputDialog &window) {
        order += "input ";
        window.reject();
    });
    WhenShown<QMessageBox>([&order](QMessageBox &window) {
        order += "message ";
        window.reject();
    });
    QMessageBox first;
    first.exec();
    QInputDialog second;
    second.exec();
    EXPECT_EQ(order, "message input ");
}

} // namespace
