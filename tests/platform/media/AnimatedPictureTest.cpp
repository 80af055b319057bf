#include "MediaFixtures.h"
#include "MediaTestSupport.h"

#include "automation/VbError.h"
#include "forms/PictureBox.h"
#include "media/AnimatedPicture.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAYER_TEST_UNDER_ASAN 1
#endif
#endif
#if PLAYER_TEST_UNDER_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

using media::AnimatedPicture;
using mediatest::waitUntil;

namespace {

QString threeImages() {
    static const QString path =
        mediafixtures::writeGif("three.gif", 20, 10, {Qt::red, Qt::green, Qt::blue}, 5);
    return path;
}

// Loading shows the first image at the picture's own size and waits for the
// start; stop and start again begins at the first image.
TEST(AnimatedPicture, LoadsSizesRunsAndRestartsFromTheFirstImage) {
    QWidget container;
    container.resize(200, 200);
    auto *picture = new AnimatedPicture(&container);
    picture->resize(77, 77); // a design size that the picture replaces
    container.show();

    picture->setFileName(threeImages());
    EXPECT_EQ(picture->fileName(), threeImages());
    EXPECT_EQ(picture->size(), QSize(20, 10));
    EXPECT_FALSE(picture->isRunning());
    EXPECT_EQ(picture->grab().toImage().pixelColor(5, 5), QColor(Qt::red));

    picture->start();
    EXPECT_TRUE(picture->isRunning());
    ASSERT_TRUE(waitUntil([&] { return picture->currentImageNumber() == 2; }, 3000));
    EXPECT_EQ(picture->grab().toImage().pixelColor(5, 5), QColor(Qt::blue));

    picture->stop();
    EXPECT_FALSE(picture->isRunning());
    picture->start();
    EXPECT_EQ(picture->currentImageNumber(), 0);
    EXPECT_EQ(picture->grab().toImage().pixelColor(5, 5), QColor(Qt::red));
}

// The bytes the program holds on its heap now (freed memory that a sanitizer
// keeps in quarantine does not count).
long heapBytesInUse() {
#if PLAYER_TEST_UNDER_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

// A long animation of large images costs the memory of the image on show,
// not of all of them: 120 images of 500 x 500 would hold about 120 MB.
TEST(AnimatedPicture, ImagesAreDecodedAsTheyAreShown) {
    QList<QColor> colours;
    for (int i = 0; i < 120; ++i)
        colours << QColor::fromHsv(i * 3, 255, 255);
    const QString path = mediafixtures::writeGif("long.gif", 500, 500, colours, 2);
    AnimatedPicture picture;
    picture.setFileName(path);
    picture.setSpeed(500);
    const long before = heapBytesInUse();
    ASSERT_GT(before, 0);
    picture.start();
    ASSERT_TRUE(waitUntil([&] { return picture.currentImageNumber() == 119; }, 60000));
    EXPECT_LT(heapBytesInUse() - before, 40L * 1024 * 1024);
    // Round again, from the file.
    ASSERT_TRUE(waitUntil([&] { return picture.currentImageNumber() == 1; }, 60000));
}

// The speed sets the pace: 50 the picture's own, below 1 taken as 1.
TEST(AnimatedPicture, SpeedSetsThePace) {
    const struct {
        int given;
        int kept;
    } cases[] = {{50, 50}, {100, 100}, {1, 1}, {0, 1}, {-5, 1}};
    AnimatedPicture picture;
    picture.setFileName(threeImages());
    for (const auto &c : cases) {
        picture.setSpeed(c.given);
        EXPECT_EQ(picture.speed(), c.kept) << c.given;
    }

    // At speed 1 (a fiftieth of the own pace) the second image is far away:
    // the same picture at 100 runs through two of its images first.
    AnimatedPicture atOwnPace;
    atOwnPace.setFileName(threeImages());
    atOwnPace.setSpeed(100);
    int changes = 0;
    QObject::connect(&atOwnPace, &AnimatedPicture::imageChanged, [&] { ++changes; });
    picture.setSpeed(1);
    picture.start();
    atOwnPace.start();
    ASSERT_TRUE(waitUntil([&] { return changes >= 2; }));
    EXPECT_EQ(picture.currentImageNumber(), 0);
    picture.stop();
    picture.setSpeed(100);
    picture.start();
    EXPECT_TRUE(waitUntil([&] { return picture.currentImageNumber() >= 1; }));
}

TEST(AnimatedPicture, UnreadableFilesRaiseErrorsAndLeaveItEmpty) {
    const struct {
        const char *label;
        QString path;
        int number;
    } cases[] = {
        {"missing", mediafixtures::folder() + "/nothing.gif", 53},
        {"text as gif", mediafixtures::writeBytes("text.gif", "not a picture"), 321},
        {"header only", mediafixtures::writeBytes("cut.gif", "GIF89a\x14\x00"), 321},
    };
    AnimatedPicture picture;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        picture.setFileName(threeImages());
        try {
            picture.setFileName(c.path);
            ADD_FAILURE() << "no error";
        } catch (const automation::VbError &error) {
            EXPECT_EQ(error.number(), c.number);
        }
        EXPECT_EQ(picture.fileName(), "");
        picture.start(); // nothing to run
        EXPECT_FALSE(picture.isRunning());
    }
    picture.setFileName(threeImages());
    picture.setFileName("");
    EXPECT_EQ(picture.fileName(), "");
}

// Presses on the picture reach the container it sits in.
TEST(AnimatedPicture, PressesReachTheContainer) {
    struct Container : QWidget {
        QPoint pressedAt{-1, -1};
        void mousePressEvent(QMouseEvent *event) override { pressedAt = event->position().toPoint(); }
    } container;
    container.resize(100, 100);
    auto *picture = new AnimatedPicture(&container);
    picture->setFileName(threeImages());
    picture->move(30, 40);
    container.show();
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(container.pressedAt, QPoint(33, 44));
}

// A drop on the picture is the drop of the container (the box that holds it).
TEST(AnimatedPicture, DropsReachTheContainersHandler) {
    QWidget window;
    window.resize(200, 200);
    auto *box = new forms::PictureBox(&window);
    box->setGeometry(50, 50, 60, 60);
    auto *picture = new AnimatedPicture(box);
    picture->setFileName(threeImages());
    auto *dragged = new forms::PictureBox(&window);
    dragged->setObjectName("PickedObject");
    dragged->setGeometry(0, 0, 20, 20);
    window.show();

    QWidget *droppedSource = nullptr;
    box->events.DragDrop = [&](QWidget *source, float, float) { droppedSource = source; };
    QCursor::setPos(picture->mapToGlobal(QPoint(5, 5)));
    dragged->Drag(forms::vbBeginDrag);
    dragged->Drag(forms::vbEndDrag);
    EXPECT_EQ(droppedSource, dragged);
}

} // namespace

// The game's speed against the delays of the picture's images: each image
// stays its stored delay x 50 / speed, given as a percentage of the own pace.
TEST(AnimatedPicture, SpeedMapsToImageDelays) {
    const struct {
        int speed;
        int percent;
    } cases[] = {{50, 100}, {100, 200}, {25, 50}, {1, 2}, {0, 2}, {-7, 2}, {500, 1000}};
    for (const auto &c : cases)
        EXPECT_EQ(media::movieSpeedPercent(c.speed), c.percent) << c.speed;
}
