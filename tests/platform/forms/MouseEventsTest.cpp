#include "FormsTestSupport.h"

#include "automation/VbError.h"
#include "forms/HandlerGuard.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Log {
    std::vector<std::string> entries;
    void wire(forms::Control &control) {
        auto mouse = [this](const char *name) {
            return [this, name](int button, int shift, float x, float y) {
                entries.push_back(QStringLiteral("%1 %2 %3 %4,%5")
                                      .arg(name)
                                      .arg(button)
                                      .arg(shift)
                                      .arg(x)
                                      .arg(y)
                                      .toStdString());
            };
        };
        control.events.MouseDown = mouse("Down");
        control.events.MouseUp = mouse("Up");
        control.events.Click = [this] { entries.push_back("Click"); };
        control.events.DblClick = [this] { entries.push_back("DblClick"); };
    }
};

template <typename T>
std::unique_ptr<T> makeControl() {
    auto control = std::make_unique<T>();
    control->setGeometry(0, 0, 50, 50);
    control->show();
    return control;
}

void send(QWidget *target, QEvent::Type type, Qt::MouseButton button, QPoint position,
          Qt::KeyboardModifiers modifiers = {}) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, target->mapToGlobal(position), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

template <typename T>
void expectMouseSequences() {
    forms::ScopedTwipsPerPixel scoped(15);
    auto control = makeControl<T>();
    Log log;
    log.wire(*control);
    QWidget *widget = control.get();

    // Press and release inside: MouseDown, MouseUp, Click, positions in twips.
    send(widget, QEvent::MouseButtonPress, Qt::LeftButton, {4, 6}, Qt::ControlModifier);
    send(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {4, 6}, Qt::ControlModifier);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Down 1 2 60,90", "Up 1 2 60,90", "Click"}));

    // Released outside: no Click. A right click never clicks.
    log.entries.clear();
    send(widget, QEvent::MouseButtonPress, Qt::LeftButton, {4, 6});
    send(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {70, 6});
    send(widget, QEvent::MouseButtonPress, Qt::RightButton, {1, 1}, Qt::ShiftModifier);
    send(widget, QEvent::MouseButtonRelease, Qt::RightButton, {1, 1}, Qt::ShiftModifier);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Down 1 0 60,90", "Up 1 0 1050,90", "Down 2 1 15,15",
                                                     "Up 2 1 15,15"}));

    // A double click: the second press raises DblClick alone.
    log.entries.clear();
    send(widget, QEvent::MouseButtonPress, Qt::LeftButton, {2, 2});
    send(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {2, 2});
    send(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, {2, 2});
    send(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {2, 2});
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Down 1 0 30,30", "Up 1 0 30,30", "Click", "DblClick",
                                                     "Up 1 0 30,30"}));
}

TEST(MouseEvents, ImageSequences) {
    expectMouseSequences<forms::ImageControl>();
}
TEST(MouseEvents, LabelSequences) {
    expectMouseSequences<forms::LabelControl>();
}
TEST(MouseEvents, PictureBoxSequences) {
    expectMouseSequences<forms::PictureBox>();
}

TEST(MouseEvents, MovesWithoutAButtonReachTheHandler) {
    auto image = makeControl<forms::ImageControl>();
    std::vector<int> buttons;
    image->events.MouseMove = [&](int button, int, float, float) { buttons.push_back(button); };
    QTest::mouseMove(image.get(), QPoint(5, 5));
    send(image.get(), QEvent::MouseMove, Qt::NoButton, {6, 6});
    QMouseEvent held(QEvent::MouseMove, QPointF(7, 7), image->mapToGlobal(QPointF(7, 7)), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, {});
    QApplication::sendEvent(image.get(), &held);
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.back(), forms::vbLeftButton | forms::vbRightButton);
    EXPECT_EQ(buttons[buttons.size() - 2], 0);
}

TEST(MouseEvents, AnExceptionInAHandlerStaysInside) {
    int failures = 0;
    auto previous = forms::setHandlerFailureReporter([&](const char *, const QString &) { ++failures; });
    auto label = makeControl<forms::LabelControl>();
    bool clicked = false;
    label->events.MouseDown = [](int, int, float, float) {
        throw automation::VbError(automation::errc::kInvalidProcedureCall);
    };
    label->events.Click = [&] { clicked = true; };
    QTest::mouseClick(label.get(), Qt::LeftButton, {}, QPoint(3, 3));
    forms::setHandlerFailureReporter(std::move(previous));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(clicked);
}

} // namespace
