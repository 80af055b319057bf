// The pointer-file reader on files written from the published layouts.
#include "CursorFiles.h"

#include "automation/VbError.h"
#include "forms/CursorFile.h"
#include "forms/MousePointer.h"

#include <QColor>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using fixture::PointerKind;

void ExpectThePicture(const QImage &image, QSize size) {
    ASSERT_EQ(image.size(), size);
    const int w = size.width(), h = size.height();
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "top row transparent";
    EXPECT_EQ(image.pixelColor(w - 1, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(w / 2 - 1, h - 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(w / 2, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(w - 1, h - 1), QColor(Qt::blue));
}

TEST(CursorFile, ReadsEveryPictureDepthWithItsHotSpot) {
    struct Case {
        const char *label;
        QByteArray bytes;
        QSize size;
        QPoint hotSpot;
    } cases[] = {
        {"cursor 1 bit", fixture::pointerFile(PointerKind::Cursor, {32, 32}, 1, {3, 5}), {32, 32}, {3, 5}},
        {"cursor 4 bits", fixture::pointerFile(PointerKind::Cursor, {24, 20}, 4, {0, 19}), {24, 20}, {0, 19}},
        {"cursor 8 bits", fixture::pointerFile(PointerKind::Cursor, {16, 16}, 8, {15, 0}), {16, 16}, {15, 0}},
        {"cursor 24 bits", fixture::pointerFile(PointerKind::Cursor, {10, 6}, 24, {4, 4}), {10, 6}, {4, 4}},
        {"cursor 32 bits",
         fixture::pointerFile(PointerKind::Cursor, {32, 32}, 32, {31, 31}),
         {32, 32},
         {31, 31}},
        {"icon: its centre", fixture::pointerFile(PointerKind::Icon, {16, 16}, 8), {16, 16}, {8, 8}},
        {"PNG inside", fixture::pngPointerFile(PointerKind::Cursor, {48, 48}, {7, 9}), {48, 48}, {7, 9}},
        {"animated: the first picture",
         fixture::animatedCursorFile({fixture::pointerFile(PointerKind::Cursor, {32, 32}, 1, {9, 2}),
                                      fixture::pointerFile(PointerKind::Cursor, {16, 16}, 1, {1, 1})}),
         {32, 32},
         {9, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto picture = forms::readCursorFile(c.bytes);
        ASSERT_TRUE(picture.has_value());
        ExpectThePicture(picture->image, c.size);
        EXPECT_EQ(picture->hotSpot, c.hotSpot);
    }
}

TEST(CursorFile, RefusesWhatItCannotRead) {
    const QByteArray good = fixture::pointerFile(PointerKind::Cursor, {32, 32}, 32, {3, 5});
    QByteArray wrongType = good;
    wrongType[2] = 3;
    QByteArray offsetOutside = good;
    offsetOutside[18] = char(0x7f);
    struct Case {
        const char *label;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"truncated", good.left(good.size() / 2)},
        {"directory only", good.left(22)},
        {"neither icon nor cursor", wrongType},
        {"picture outside the file", offsetOutside},
        {"animated without pictures", QByteArray("RIFF\x04\x00\x00\x00"
                                                 "ACON",
                                                 12)},
        {"some other picture", QByteArray("GIF89a")},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(forms::readCursorFile(c.bytes).has_value()) << c.label;
}

TEST(CursorFile, LoadingAFileGivesThePointerOrTheNamedError) {
    QTemporaryDir dir;
    const QString cur = dir.filePath("hand.cur");
    const QString junk = dir.filePath("junk.cur");
    {
        QFile f(cur);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixture::pointerFile(PointerKind::Cursor, {32, 32}, 32, {3, 5}));
    }
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a pointer");
    }
    EXPECT_EQ(forms::loadCursorFile(cur).hotSpot(), QPoint(3, 5));
    try {
        forms::loadCursorFile(dir.filePath("gone.cur"));
        ADD_FAILURE() << "no error";
    } catch (const automation::VbError &e) {
        EXPECT_EQ(e.number(), automation::errc::kFileNotFound);
    }
    try {
        forms::loadCursorFile(junk);
        ADD_FAILURE() << "no error";
    } catch (const automation::VbError &e) {
        EXPECT_EQ(e.number(), automation::errc::kInvalidPicture);
    }
}

// A picture larger than a pointer may be is scaled down to fit, keeping its
// proportions and the place of its picture that points; a picture that fits
// is shown as it is.
TEST(CursorFile, APictureLargerThanAPointerIsScaledWithItsHotSpot) {
    struct Case {
        QSize picture;
        QPoint hotSpot;
        QSize shown;
        QPoint pointsWith;
    } cases[] = {
        {{2048, 2048}, {0, 0}, {256, 256}, {0, 0}},     {{1024, 512}, {512, 100}, {256, 128}, {128, 25}},
        {{64, 1024}, {63, 1023}, {16, 256}, {15, 255}}, {{256, 256}, {200, 7}, {256, 256}, {200, 7}},
        {{300, 20}, {299, 0}, {256, 17}, {255, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        QImage picture(c.picture, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        picture.setOffset(c.hotSpot);
        const QCursor pointer = forms::cursorOfIcon(picture);
        EXPECT_EQ(pointer.pixmap().size(), c.shown);
        EXPECT_EQ(pointer.hotSpot(), c.pointsWith);
        EXPECT_EQ(pointer.pixmap().toImage().pixelColor(c.shown.width() / 2, c.shown.height() / 2),
                  QColor(Qt::red));
    }
}

} // namespace
