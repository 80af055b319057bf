// A frame change in a shown window with the pointer over the game area: the
// new frame's hotspots and labels are shown, stacked and drawn as its files
// give them, the pointer is over the control on top under it, and the
// keyboard focus stays where it was.
#include "ActionFixtures.h"
#include "EngineTestGame.h"

#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

namespace {

using FrameChangeUnderPointerTest = EngineTest;

TEST_F(FrameChangeUnderPointerTest, TheNewFramesTopControlUnderThePointerIsTheHoveredOne) {
    builder->writePicture("Areas\\red.png", QSize(40, 40), Qt::red);
    builder->writePicture("Areas\\green.png", QSize(40, 40), Qt::green);
    builder->writePicture("Areas\\blue.png", QSize(40, 40), Qt::blue);
    writeColourFrame("Start", 0x000000);
    writeColourFrame("Next", 0xFFFFFF);
    Hotspot away;
    away.left = 400 * 15, away.top = 400 * 15, away.width = 40 * 15, away.height = 40 * 15;
    away.picture = true, away.pictureFile = "red.png";
    writeHotspots("Start", {away});
    // Two overlapping pictures, the second over the first, and a label
    // under both where they overlap and out to the right of them.
    Hotspot lower = away;
    lower.left = 100 * 15, lower.top = 100 * 15, lower.pictureFile = "green.png";
    Hotspot upper = lower;
    upper.left = 120 * 15, upper.top = 120 * 15, upper.pictureFile = "blue.png";
    writeHotspots("Next", {lower, upper});
    fixture::TextLabelValues label;
    label.caption = "A label under the pictures";
    label.left = 110 * 15, label.top = 130 * 15;
    fixture::writeFrameTexts(*builder, "Next", {label});

    game().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game()));
    game().OpenFrame("Start", false, 0, 0);
    forms::PictureBox &area = *game().PictureBox;
    const QPoint pointer(130, 135); // over both pictures and the label
    QCursor::setPos(area.mapToGlobal(pointer));
    QCoreApplication::processEvents();
    ASSERT_TRUE(area.underMouse());
    QWidget *focused = QApplication::focusWidget();

    game().OpenFrame("Next", false, 0, 0);
    QCoreApplication::processEvents();

    ASSERT_EQ(game().CurrentFrameName, "Next");
    forms::ImageControl &first = game().Area().at(1);
    forms::ImageControl &second = game().Area().at(2);
    forms::LabelControl &text = game().Text().at(1);
    EXPECT_TRUE(area.isVisible());
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    EXPECT_TRUE(text.isVisible());
    EXPECT_EQ(area.childAt(pointer), &second);
    EXPECT_TRUE(second.underMouse());
    EXPECT_FALSE(first.underMouse());
    EXPECT_FALSE(text.underMouse());
    EXPECT_TRUE(area.underMouse());
    EXPECT_EQ(QApplication::focusWidget(), focused);

    const QImage shot = area.grab().toImage();
    EXPECT_EQ(shot.pixelColor(pointer), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(105, 105), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::white));
    int inked = 0; // the label's black letters beside the pictures
    const QRect beside = text.geometry().intersected(QRect(161, 0, 640, 480));
    for (int y = beside.top(); y <= beside.bottom(); ++y)
        for (int x = beside.left(); x <= beside.right(); ++x)
            if (shot.pixelColor(x, y) == QColor(Qt::black)) ++inked;
    EXPECT_GT(inked, 20);
}

} // namespace
