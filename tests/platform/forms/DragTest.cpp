#include "forms/Control.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/MessageBox.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An inventory item dragged over a label onto a hotspot, as the game window
// wires its items: the drag begins in the item's MouseDown.
struct DragScene {
    forms::ScopedTwipsPerPixel twips{15};
    QWidget window;
    forms::ImageControl *item = new forms::ImageControl(&window);
    forms::LabelControl *text = new forms::LabelControl(&window);
    forms::ImageControl *area = new forms::ImageControl(&window);
    std::vector<std::string> log;

    DragScene() {
        window.resize(200, 200);
        item->setObjectName("PickedObject");
        item->setGeometry(0, 0, 20, 20);
        text->setGeometry(100, 0, 40, 40);
        area->setObjectName("Area");
        area->setGeometry(50, 50, 30, 30);
        item->events.MouseDown = [this](int button, int, float, float) {
            if (button == forms::vbLeftButton) item->Drag(forms::vbBeginDrag);
        };
        item->events.MouseUp = [this](int, int, float, float) { log.push_back("item MouseUp"); };
        for (const auto &entry : {std::pair<forms::Control *, std::string>{text, "text"}, {area, "area"}}) {
            forms::Control *control = entry.first;
            const std::string name = entry.second;
            control->events.DragOver = [this, name](QWidget *source, float x, float y, int state) {
                log.push_back(name + " over " + source->objectName().toStdString() + " " +
                              std::to_string(state) + " " + std::to_string(int(x)) + "," +
                              std::to_string(int(y)));
            };
            control->events.DragDrop = [this, name](QWidget *source, float x, float y) {
                log.push_back(name + " drop " + source->objectName().toStdString() + " " +
                              std::to_string(int(x)) + "," + std::to_string(int(y)));
            };
        }
        window.show();
    }
};

TEST(Drag, OverAndDropReachTheControlsUnderThePointer) {
    DragScene scene;
    QTest::mousePress(scene.item, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(forms::draggedControl(), scene.item);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QTest::mouseMove(scene.text, QPoint(2, 2));
    QTest::mouseMove(scene.text, QPoint(3, 3));
    QTest::mouseMove(scene.area, QPoint(1, 1));
    QTest::mouseRelease(scene.area, Qt::LeftButton, {}, QPoint(4, 6));
    EXPECT_EQ(forms::draggedControl(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(scene.log, (std::vector<std::string>{
                             "text over PickedObject 0 30,30",
                             "text over PickedObject 2 45,45",
                             "text over PickedObject 1 -735,765",
                             "area over PickedObject 0 15,15",
                             "area drop PickedObject 60,90",
                         }));
}

TEST(Drag, DropOnNoControlOrCancelledDragDoesNothing) {
    DragScene scene;
    QTest::mousePress(scene.item, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(190, 190));
    EXPECT_TRUE(scene.log.empty());
    EXPECT_EQ(forms::draggedControl(), nullptr);

    QTest::mousePress(scene.item, Qt::LeftButton, {}, QPoint(5, 5));
    scene.item->Drag(forms::vbCancelDrag);
    EXPECT_EQ(forms::draggedControl(), nullptr);
    QTest::mouseRelease(scene.item, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(scene.log, (std::vector<std::string>{"item MouseUp"}))
        << "after a cancel, events go their usual way again";
}

TEST(Drag, UnloadedSourceEndsTheDrag) {
    DragScene scene;
    QTest::mousePress(scene.item, Qt::LeftButton, {}, QPoint(5, 5));
    delete scene.item;
    EXPECT_EQ(forms::draggedControl(), nullptr);
    QTest::mouseRelease(scene.area, Qt::LeftButton, {}, QPoint(4, 6));
    EXPECT_TRUE(scene.log.empty());
}

} // namespace
