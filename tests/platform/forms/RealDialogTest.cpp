#include "forms/MessageBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// Runs `act` on the modal dialog as soon as it is shown; the dialog is the
// real one, so the presenters must be the defaults here.
template <typename Dialog>
void whenShown(std::function<void(Dialog &)> act) {
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start();
}

QPushButton *buttonWithRole(QMessageBox &box, QMessageBox::StandardButton which) {
    return qobject_cast<QPushButton *>(box.button(which));
}

TEST(RealMessageBox, ButtonsIconDefaultAndAnswers) {
    struct Case {
        int buttonsAndIcon;
        QList<QMessageBox::StandardButton> shown;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press; // NoButton: press Escape
        int answer;
    };
    using B = QMessageBox;
    const Case cases[] = {
        {vbOKOnly, {B::Ok}, B::Ok, B::NoIcon, B::NoButton, vbOK},
        {vbOKCancel | vbCritical, {B::Ok, B::Cancel}, B::Ok, B::Critical, B::NoButton, vbCancel},
        {vbYesNoCancel | vbQuestion | vbDefaultButton2,
         {B::Yes, B::No, B::Cancel},
         B::No,
         B::Question,
         B::No,
         vbNo},
        {vbAbortRetryIgnore | vbExclamation,
         {B::Abort, B::Retry, B::Ignore},
         B::Abort,
         B::Warning,
         B::Ignore,
         vbIgnore},
        {vbYesNo | vbInformation, {B::Yes, B::No}, B::Yes, B::Information, B::Yes, vbYes},
        {vbRetryCancel, {B::Retry, B::Cancel}, B::Retry, B::NoIcon, B::Retry, vbRetry},
    };
    for (const Case &c : cases) {
        QString text;
        QString title;
        std::vector<bool> present;
        bool isDefault = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&](QMessageBox &box) {
            text = box.text();
            title = box.windowTitle();
            icon = box.icon();
            for (auto button : c.shown)
                present.push_back(buttonWithRole(box, button) != nullptr);
            isDefault = box.defaultButton() == buttonWithRole(box, c.defaultButton);
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                buttonWithRole(box, c.press)->click();
        });
        EXPECT_EQ(MsgBox("line one\r\nline two", c.buttonsAndIcon, "Title"), c.answer) << c.buttonsAndIcon;
        EXPECT_EQ(text, "line one\nline two");
        EXPECT_EQ(title, "Title");
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(present, std::vector<bool>(c.shown.size(), true));
        EXPECT_TRUE(isDefault) << c.buttonsAndIcon;
    }
}

TEST(RealInputBox, OkGivesTheTextCancelGivesNothing) {
    for (bool accept : {true, false}) {
        whenShown<QInputDialog>([accept](QInputDialog &dialog) {
            EXPECT_EQ(dialog.textValue(), "default");
            dialog.setTextValue("typed");
            accept ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(InputBox("Name?", "Title", "default"), accept ? "typed" : "");
    }
}

} // namespace
