/*
 * Checks how stored hotspot records become elements on the game window. The geometry tests call
 * the conversion from stored rectangle to element on its own; the others write record files for a
 * frame, open it, and look at the image, animation and box arrays and at the error boxes. Elements
 * are numbered by their record, from 1, with a template at index 0. A record that fails costs its
 * own hotspot and a message, while the rest of the frame still opens.
 */
#include "EngineTestGame.h"

#include "automation/VbError.h"
#include "common/FileServices.h"
#include "core/AniGifElements.h"
#include "core/HotspotGeometry.h"
#include "engine/FrameHotspots.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/MediaFiles.h"

using fixture::Values;

namespace {

TEST(HotspotGeometry, ElementSitsTwoPixelsInsideItsStoredRectangle) {
    struct Case {
        double left, top, width, height;
        int twipsPerPixel;
        HotspotRectangle expected;
    } cases[] = {
        {0, 0, 15, 15, 15, {30, 30, 1, 1}}, // floored to one twip
        {150, 300, 750, 450, 15, {180, 330, 690, 390}},
        {7, 8, 100, 61, 15, {37, 38, 40, 1}},
        {150, 300, 750, 450, 12, {144, 264, 552, 312}},
        {100, 100, 30, 90, 12, {104, 104, 1, 24}},
    };
    // Stored values count 15 twips to a pixel whatever the screen has, and the result uses the
    // screen's figure. With 12, left 150 is 10 pixels, plus 2 is 12, times 12 is 144; width 750 is
    // 50 pixels, less 4 is 46, times 12 is 552. In the last case width 30 is 2 pixels, less 4 is
    // below zero, so it becomes 1.
    for (const Case &c : cases) {
        const HotspotRectangle r = HotspotElementRectangle(c.left, c.top, c.width, c.height, c.twipsPerPixel);
        EXPECT_EQ(r.left, c.expected.left) << c.left;
        EXPECT_EQ(r.top, c.expected.top) << c.top;
        EXPECT_EQ(r.width, c.expected.width) << c.width;
        EXPECT_EQ(r.height, c.expected.height) << c.height;
    }
}

TEST(HotspotGeometry, AValueBeyondThirtyTwoBitTwipsOverflows) {
    const double huge = 1e12;
    // One value per row is too large, so each of the four is proved to be checked by itself; the
    // second row covers the negative side. 32 bits end at 2147483647, far below 1e12.
    const double cases[][4] = {
        {huge, 0, 150, 150}, {0, -huge, 150, 150}, {0, 0, huge, 150}, {0, 0, 150, huge}};
    for (const auto &c : cases) {
        try {
            HotspotElementRectangle(c[0], c[1], c[2], c[3], 15);
            // Reached when the call returns normally. Without it, a conversion that raised nothing
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3];
        } catch (const automation::VbError &error) {
            EXPECT_EQ(error.number(), automation::errc::kOverflow);
        }
    }
}

// Gives each test a frame "F" without hotspots and two pictures. The tests write their own records
// and then open the frame, in that order, because the elements are built at opening.
class HotspotsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeColourFrame("F");
        builder->writePicture("Areas\\lamp.png", QSize(20, 10), Qt::yellow);
        builder->writePicture("Areas\\spin.gif", QSize(12, 12), Qt::green);
    }
    forms::ImageControl &area(int i) { return game().Area().at(i); }
};

TEST_F(HotspotsTest, EachKindOfRecordBuildsItsElement) {
    Hotspot plain;
    plain.left = 150, plain.top = 300, plain.width = 750, plain.height = 450;
    plain.picture = true, plain.pictureFile = "lamp.png", plain.stretch = 1;
    Hotspot invisibleArea;
    invisibleArea.left = 0, invisibleArea.top = 0, invisibleArea.width = 15, invisibleArea.height = 15;
    Hotspot animated;
    animated.left = 1500, animated.top = 750, animated.animated = true, animated.picture = true;
    animated.pictureFile = "spin.gif";
    writeHotspots("F", {plain, invisibleArea, animated});

    game().OpenFrame("F", false, 0, 0);

    ASSERT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    // In pixels: 150 / 15 + 2 = 12 and 300 / 15 + 2 = 22 for the corner, 750 / 15 - 4 = 46 and 450
    // / 15 - 4 = 26 for the size.
    EXPECT_EQ(area(1).geometry(), QRect(12, 22, 46, 26));
    EXPECT_TRUE(area(1).Stretch());
    EXPECT_EQ(area(1).Picture().size(), QSize(20, 10));
    EXPECT_EQ(area(1).WhatsThisHelpID, 0);
    EXPECT_EQ(area(2).pos(), QPoint(2, 2));
    EXPECT_TRUE(area(2).Picture().isNull());
    // The animated hotspot's area is a placeholder without picture; its box
    // shows the animation.
    EXPECT_EQ(area(3).WhatsThisHelpID, 3);
    EXPECT_TRUE(area(3).Picture().isNull());
    EXPECT_EQ(area(3).pos(), QPoint(0, 0));
    QWidget &box = game().AniGifBox().at(3);
    // 1500 / 15 + 2 = 102 and 750 / 15 + 2 = 52. The inset applies to the box too, but its size
    // comes from the 12 by 12 picture and not from the record.
    EXPECT_EQ(box.pos(), QPoint(102, 52));
    EXPECT_EQ(box.size(), QSize(12, 12));
    EXPECT_FALSE(box.isHidden());
    EXPECT_EQ(game().AniGif().at(3).speed(), 50);
}

TEST_F(HotspotsTest, AnAnimatedHotspotIsPlacedAtItsCornerInSixteenBitTwips) {
    // 39990 units are 2666 pixels: the plain hotspot's element starts at 2668
    // pixels, 40020 twips, beyond what the animated picture's corner holds.
    Hotspot plain;
    plain.left = 39990;
    Hotspot animated;
    animated.left = 39990, animated.animated = true, animated.picture = true;
    animated.pictureFile = "spin.gif";
    Hotspot animatedInside = animated;
    animatedInside.left = 30, animatedInside.top = 45;
    writeHotspots("F", {plain, animated, animatedInside});

    game().OpenFrame("F", false, 0, 0);

    // 40020 is above 32767, the 16-bit limit, so record 2 fails while the plain record with the
    // same left passes.
    EXPECT_EQ(errorSentences(), QStringList{" Unable to load hotspot #2. Overflow"});
    EXPECT_EQ(area(1).pos(), QPoint(2668, 2));
    // The record after the failure is still built: 30 / 15 + 2 = 4 and 45 / 15 + 2 = 5.
    EXPECT_EQ(game().AniGifBox().at(3).pos(), QPoint(4, 5));
}

TEST_F(HotspotsTest, OlderRecordFormatsBuildEveryHotspot) {
    Hotspot old;
    old.format = Hotspot::Format::Old22;
    Hotspot withSpeed;
    withSpeed.format = Hotspot::Format::WithSpeed;
    withSpeed.animated = true, withSpeed.picture = true, withSpeed.pictureFile = "spin.gif";
    withSpeed.speed = 80;
    // The formats are mixed in one file, so reading too many or too few lines for one record would
    // spoil the next.
    writeHotspots("F", {old, withSpeed, old});

    game().OpenFrame("F", false, 0, 0);

    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    // Three hotspots and the template at index 0.
    EXPECT_EQ(game().Area().count(), 4);
    EXPECT_EQ(game().AniGif().at(2).speed(), 80);
}

TEST_F(HotspotsTest, TheMergedFileWinsAndMarksItsFirstMergedHotspot) {
    Hotspot plain, merged;
    merged.merged = true;
    writeHotspots("F", {plain}, ".fm2");
    // The two files differ in length, so the 3 elements below show which one was read. Two records
    // are marked as merged, and the index kept is that of the first, 2.
    writeHotspots("F", {plain, merged, merged}, ".mr2");

    game().OpenFrame("F", false, 0, 0);

    EXPECT_EQ(game().Area().ubound(), 3);
    EXPECT_EQ(GameParts::hotspots(game()).FirstMergedHotspotIndex, 2);
}

TEST_F(HotspotsTest, AFailingRecordLosesOnlyItsOwnHotspot) {
    Hotspot plain;
    Hotspot missingPicture;
    missingPicture.picture = true, missingPicture.pictureFile = "gone.png";
    // The last record lacks its separator line.
    Values values;
    for (const Hotspot &h : {plain, missingPicture}) {
        const Values record = hotspotValues(h);
        values.insert(values.end(), record.begin(), record.end());
        values.push_back("----- SEPARATOR -----");
    }
    const Values last = hotspotValues(plain);
    values.insert(values.end(), last.begin(), last.end());
    // Written as raw values because this file has to end without its last separator.
    builder->writeValues("FramesData\\F.fm2", values);

    game().OpenFrame("F", false, 0, 0);

    const QStringList sentences = errorSentences();
    EXPECT_TRUE(sentences.contains(" Unable to load hotspot #2. File not found"))
        << sentences.join("|").toStdString();
    EXPECT_TRUE(sentences.contains(" Unable to load hotspot #3. Input past end of file"))
        << sentences.join("|").toStdString();
    EXPECT_TRUE(game().Area().exists(1));
    // All fields of the third record could be read, yet its element is gone: the failure at the
    // missing separator takes back what had been loaded.
    EXPECT_FALSE(game().Area().exists(3));
    // The frame itself is complete: its hotspot before the failures shows.
    EXPECT_FALSE(area(1).isHidden());
}

TEST_F(HotspotsTest, OpeningTheNextFrameRemovesTheElementsOfThePrevious) {
    Hotspot plain, animated;
    animated.animated = true, animated.picture = true, animated.pictureFile = "spin.gif";
    writeHotspots("F", {plain, animated});
    writeColourFrame("G");
    writeHotspots("G", {plain});

    game().OpenFrame("F", false, 0, 0);
    game().OpenFrame("G", false, 0, 0);

    EXPECT_EQ(game().Area().ubound(), 1);
    // 0 means that just the template is left. F's animation was number 2, beyond G's single
    // hotspot, so it had to be removed and not merely replaced.
    EXPECT_EQ(game().AniGif().ubound(), 0);
    EXPECT_EQ(game().AniGifBox().ubound(), 0);
}

// A hotspot shows its picture file as it is when the frame opens: a file
// replaced between two visits shows anew, whether the record names it
// exactly, in another letter case or by the name it is scrambled under.
TEST_F(HotspotsTest, APictureReplacedBetweenVisitsShowsAnew) {
    struct Case {
        QString file;
        QString named;
        const char *format;
    };
    const std::vector<Case> cases = {
        {"door1.png", "door1.png", "png"},
        {"DOOR2.PNG", "door2.png", "png"},
        {FileNameOf(MakeEncryptedFileName("Areas\\door3.bmp", false, false)), "door3.bmp", "bmp"},
    };
    std::vector<Hotspot> hotspots;
    for (const Case &c : cases) {
        builder->writePicture("Areas\\" + c.file, QSize(20, 10), Qt::red, c.format);
        Hotspot hotspot;
        // Lefts 40 pixels apart and 30 pixel widths keep the three from overlapping. Each element
        // is 26 by 16 pixels, so the pixel (3, 3) read below lies inside its picture.
        hotspot.left = static_cast<int>(hotspots.size()) * 600, hotspot.width = 450, hotspot.height = 300;
        hotspot.picture = true, hotspot.pictureFile = c.named;
        hotspots.push_back(hotspot);
    }
    writeHotspots("F", hotspots);
    writeColourFrame("G");
    game().OpenFrame("F", false, 0, 0);
    // Confirms that the first version really was shown, without which the blue found later would
    // prove little. Grabbing the element checks what is painted, not just what is stored.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(area(i).grab().toImage().pixelColor(3, 3), QColor(Qt::red)) << i;

    // Leaving F removes its elements, so the files are replaced while no hotspot shows them and
    // the return has to build them again.
    game().OpenFrame("G", false, 0, 0);
    for (const Case &c : cases)
        builder->writePicture("Areas\\" + c.file, QSize(24, 12), Qt::blue, c.format);
    game().OpenFrame("F", false, 0, 0);

    ASSERT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(area(i).Picture().size(), QSize(24, 12));
        EXPECT_EQ(area(i).grab().toImage().pixelColor(3, 3), QColor(Qt::blue));
    }
}

// An animated picture that cannot be read gets one box naming its file with
// "/" throughout and what is wrong; the frame goes on.
TEST_F(HotspotsTest, AnUnreadableAnimatedPictureNamesItsFile) {
    builder->writeText("Areas\\broken.gif", "no picture");
    Hotspot broken;
    broken.animated = true, broken.picture = true, broken.pictureFile = "broken.gif";
    // The sound record after the broken one is there to show that loading goes on.
    writeHotspots("F", {broken, Hotspot{}});
    game().OpenFrame("F", false, 0, 0);
    const QString file = builder->path("Areas/broken.gif");
    EXPECT_EQ(errorSentences(),
              QStringList{" Unable to load '" + file + "'. Cannot read the picture \"" + file + "\"."});
    // The template and both records: the area of the broken one stays, as its animation alone
    // failed.
    EXPECT_EQ(game().Area().count(), 3);
}

} // namespace
