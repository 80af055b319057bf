#include "FormsTestSupport.h"

#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/ZOrder.h"

#include <QWidget>

#include <gtest/gtest.h>

using formstest::filledImage;

namespace {

// A container with a red windowed box over (20..59, 20..59), a blue
// windowless image over (0..39, 0..39) and a green opaque label over
// (30..69, 0..69), created in the order of the case.
enum class Order { WindowedFirst, WindowlessFirst };

struct Scene {
    QWidget container;
    forms::PictureBox *windowed = nullptr;
    forms::ImageControl *image = nullptr;
    forms::LabelControl *label = nullptr;

    explicit Scene(Order order) {
        container.resize(100, 100);
        if (order == Order::WindowedFirst) makeWindowed();
        image = new forms::ImageControl(&container);
        image->setPicture(filledImage(40, 40, Qt::blue));
        label = new forms::LabelControl(&container);
        label->setBackColor(Qt::green);
        label->setGeometry(30, 0, 40, 70);
        if (order == Order::WindowlessFirst) makeWindowed();
        container.show();
    }

    void makeWindowed() {
        windowed = new forms::PictureBox(&container);
        windowed->setBorderStyle(0);
        windowed->setBackColor(Qt::red);
        windowed->setGeometry(20, 20, 40, 40);
    }

    QColor at(int x, int y) { return container.grab().toImage().pixelColor(x, y); }
};

TEST(WindowlessZOrder, WindowedControlsStayInFront) {
    using Step = std::function<void(Scene &)>;
    const std::pair<const char *, Step> steps[] = {
        {"as created", [](Scene &) {}},
        {"image raised directly", [](Scene &s) { s.image->raise(); }},
        {"label brought to front", [](Scene &s) { forms::bringToFront(s.label); }},
        {"windowed sent to back", [](Scene &s) { forms::sendToBack(s.windowed); }},
        {"windowed lowered by hand then sent to back",
         [](Scene &s) {
             s.windowed->lower();
             forms::sendToBack(s.windowed);
         }},
        {"image reparented",
         [](Scene &s) {
             s.image->setParent(nullptr);
             s.image->setParent(&s.container);
             s.image->show();
         }},
    };
    for (Order order : {Order::WindowedFirst, Order::WindowlessFirst}) {
        for (const auto &[what, step] : steps) {
            Scene scene(order);
            step(scene);
            EXPECT_EQ(scene.at(25, 25), QColor(Qt::red)) << what;
            EXPECT_EQ(scene.at(45, 45), QColor(Qt::red)) << what;
            EXPECT_EQ(scene.at(10, 10), QColor(Qt::blue)) << what;
            EXPECT_EQ(scene.at(65, 65), QColor(Qt::green)) << what;
        }
    }
}

TEST(WindowlessZOrder, WindowlessControlsOrderAmongThemselves) {
    Scene scene(Order::WindowedFirst);
    // The label was created last: it covers the image where they overlap.
    EXPECT_EQ(scene.at(35, 5), QColor(Qt::green));
    forms::bringToFront(scene.image);
    EXPECT_EQ(scene.at(35, 5), QColor(Qt::blue));
    forms::sendToBack(scene.image);
    EXPECT_EQ(scene.at(35, 5), QColor(Qt::green));
    EXPECT_EQ(scene.at(25, 25), QColor(Qt::red));
}

TEST(WindowlessZOrder, TransparentPartsShowWhatIsBelow) {
    Scene scene(Order::WindowedFirst);
    scene.label->setBackStyle(0);
    scene.image->setPicture(QImage());
    QPalette palette = scene.container.palette();
    palette.setColor(QPalette::Window, Qt::white);
    scene.container.setPalette(palette);
    scene.container.setAutoFillBackground(true);
    EXPECT_EQ(scene.at(10, 10), QColor(Qt::white));
    EXPECT_EQ(scene.at(65, 65), QColor(Qt::white));
}

} // namespace
