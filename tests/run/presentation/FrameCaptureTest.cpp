/*
 * Captures an opened frame into a picture box in two ways and checks the pixels:
 * CaptureActualFrame() takes the game area as it is shown, CaptureCurrentFrame() draws it anew
 * from the background, hotspot pictures and labels. The tests write a frame, open it and capture
 * into a box from newBox(). Those that use CaptureActualFrame() show the game window first; the
 * redraw is also tested without that.
 */
#include "EngineTestGame.h"

#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "project/ProjectInformation.h"

#include <QImage>

namespace {

class FrameCaptureTest : public EngineTest {
protected:
    // A box of the game area's size, as the transitions and scripts use.
    std::unique_ptr<forms::PictureBox> newBox() {
        auto box = std::make_unique<forms::PictureBox>();
        // Without a border the whole box is drawing surface, so its image has the full size of the
        // game area.
        box->setBorderStyle(0);
        box->resize(general.ProjectWidth, general.ProjectHeight);
        return box;
    }

    // A frame with a picture background, a stretched picture hotspot, a
    // hidden one and an animated one.
    void writeFixtureFrame() {
        QImage background(640, 480, QImage::Format_RGB32);
        // Neighbouring pixels differ in colour, so a redraw shifted by a single pixel is noticed.
        // Red and green wrap at 256: x = 300 gives red 44.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                background.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
        builder->writePicture("Frames\\hall.png", background);
        builder->writePicture("Areas\\lamp.png", QSize(20, 10), Qt::yellow);
        builder->writePicture("Areas\\spin.gif", QSize(12, 12), Qt::green);
        fixture::FrameFile frame;
        frame.Background = fixture::variant("hall.png");
        builder->writeFrame("Hall", frame);
        Hotspot lamp;
        // Fifteen of these units make a pixel: the rectangle starts at (100, 100) and is 60 x 40
        // pixels.
        lamp.left = 1500, lamp.top = 1500, lamp.width = 900, lamp.height = 600;
        lamp.picture = true, lamp.pictureFile = "lamp.png", lamp.stretch = 1;
        Hotspot animated;
        // At 15 units to the pixel this lands at (300, 200); the 12 x 12 picture therefore covers
        // the sample point (302, 202).
        animated.left = 4500, animated.top = 3000, animated.animated = true, animated.picture = true;
        animated.pictureFile = "spin.gif";
        writeHotspots("Hall", {lamp, animated});
    }
};

TEST_F(FrameCaptureTest, TheRedrawnFrameMatchesTheGameAreaAsShown) {
    writeFixtureFrame();
    game().show();
    game().OpenFrame("Hall", false, 0, 0);
    ASSERT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();

    auto shown = newBox();
    auto redrawn = newBox();
    game().CaptureActualFrame(shown.get());
    game().CaptureCurrentFrame(redrawn.get());
    // Both images are brought to one format, so that pixel() gives comparable values.
    const QImage a = shown->Image().convertToFormat(QImage::Format_RGB32);
    const QImage b = redrawn->Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), QSize(640, 480));
    ASSERT_EQ(b.size(), QSize(640, 480));
    // Counted instead of checked one by one, so a mismatch gives one failure and not up to 307200.
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // The parts themselves, from the fixture: the background's own colours,
    // the lamp stretched 2 pixels inside its stored rectangle, the animated
    // picture at its box.
    EXPECT_EQ(b.pixelColor(5, 7), QColor(5, 7, 12));
    EXPECT_EQ(b.pixelColor(102, 102), QColor(Qt::yellow));
    // The last stretched pixel: 100 + 60 - 2 - 1 = 157 across and 100 + 40 - 2 - 1 = 137 down.
    EXPECT_EQ(b.pixelColor(157, 137), QColor(Qt::yellow));
    EXPECT_EQ(b.pixelColor(302, 202), QColor(Qt::green));
}

TEST_F(FrameCaptureTest, AHiddenHotspotPictureIsLeftOutOfTheRedraw) {
    writeFixtureFrame();
    game().OpenFrame("Hall", false, 0, 0);
    game().Area().at(1).hide();
    auto redrawn = newBox();
    game().CaptureCurrentFrame(redrawn.get());
    // With the lamp hidden, the background shows at a point it would cover: 102 + 102 = 204 for
    // blue.
    EXPECT_EQ(redrawn->Image().pixelColor(102, 102), QColor(102, 102, 204));
}

TEST_F(FrameCaptureTest, LabelsArePrintedLineByLineFromTheirLeftEdge) {
    // Colour 0 is black, the same ground as the box printed by hand below.
    writeColourFrame("Hall", 0);
    game().OpenFrame("Hall", false, 0, 0);
    forms::LabelControl &label = game().Text().load(1);
    label.move(40, 30);
    QFont font = label.font();
    font.setPointSize(14);
    label.setFont(font);
    label.setForeColor(Qt::white);
    label.hide(); // printed whether shown or not
    // A space at the start of a line is not printed, and a line break at the end adds nothing
    // visible.
    struct Case {
        QString caption;
        QStringList lines; // as printed, one text line apart
    } cases[] = {
        {"One\r\n Two", {"One", "Two"}},
        {"One\r\nTwo\r\n", {"One", "Two"}},
        {" Alone", {"Alone"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        label.setCaption(c.caption);
        auto redrawn = newBox();
        game().CaptureCurrentFrame(redrawn.get());
        // The same lines printed by hand on a black box in the label's font.
        auto expected = newBox();
        // In pixels, so that CurrentX and CurrentY mean the same as the label's move(40, 30).
        expected->setScaleMode(forms::vbPixels);
        expected->setBackColor(Qt::black);
        expected->setFont(font);
        expected->setForeColor(Qt::white);
        expected->CurrentY = 30;
        for (const QString &line : c.lines) {
            // Print moves CurrentY on to the next line but returns CurrentX to the edge of the
            // box, so only CurrentX is set again for each line.
            expected->CurrentX = 40;
            expected->Print(line);
        }
        EXPECT_EQ(redrawn->Image(), expected->Image());
    }
    game().Text().unload(1);
}

TEST_F(FrameCaptureTest, TheInventoryItemsAreLeftOutOfTheGrabAndShownAgain) {
    writeColourFrame("Hall", 0);
    game().show();
    game().OpenFrame("Hall", false, 0, 0);
    ProjectInformation.InventoryEnabled = false;
    forms::ImageControl &item = game().PickedObject->load(1);
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    item.setPicture(picture);
    // Without the inventory bar the icons lie on the game area.
    item.setParent(game().PictureBox);
    item.move(10, 10);
    item.show();
    item.raise();
    // Set by hand, because the item was loaded straight into the array.
    game().ObjectsCount = 1;
    auto shown = newBox();
    game().CaptureActualFrame(shown.get());
    // The item covers 10 to 49 both ways and lies on top, so magenta here would mean it was
    // grabbed too.
    EXPECT_EQ(shown->Image().pixelColor(20, 20), QColor(Qt::black));
    EXPECT_FALSE(item.isHidden());
    // The count goes back to 0 before the item is unloaded, so it does not speak of a control that
    // is gone.
    game().ObjectsCount = 0;
    item.setParent(&game());
    game().PickedObject->unload(1);
}

TEST_F(FrameCaptureTest, AColourBackgroundDropsTheBoxsPicture) {
    writeColourFrame("Red", 255);
    game().OpenFrame("Red", false, 0, 0);
    auto box = newBox();
    // Gives the box a picture to lose; otherwise the null check below would pass without the
    // capture doing anything.
    box->setPicture(QImage(QSize(10, 10), QImage::Format_RGB32));
    game().CaptureCurrentFrame(box.get());
    EXPECT_TRUE(box->Picture().isNull());
    // 255 fills the lowest byte of the colour number, which is red.
    EXPECT_EQ(box->Image().pixelColor(320, 240), QColor(255, 0, 0));
}

} // namespace
