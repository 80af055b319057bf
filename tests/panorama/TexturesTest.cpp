#include "PanoramaFixture.h"

#include "forms/BusyPointer.h"
#include "forms/Twips.h"
#include "render/TextureFormats.h"

#include <QTemporaryDir>

namespace {

using automation::Variant;

class Textures : public PanoramaTest {
public:
    forms::ScopedTwipsPerPixel twips{15};

    Variant solidBox(int width, int height, QRgb color) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(color);
        return pictureBox(picture);
    }
    forms::PictureBox &lastBox() { return *hostBoxes.back(); }
    void draw(Variant box, int x, int y, int width, int height) {
        call("DrawOnTextureFromPictureBox",
             {Variant::byRef(&box), Variant::fromInt32(x), Variant::fromInt32(y), Variant::fromInt32(width),
              Variant::fromInt32(height)});
    }
    QRgb texturePixel(int x, int y) const { return control->textureImage().pixel(x, y); }
};

TEST_F(Textures, PictureSizesAreTwipsOfThePicture) {
    loadCoordinatePicture(2048, 512);
    EXPECT_EQ(call("GetPictureWidthInTwips").toInt32(), 2048 * 15);
    EXPECT_EQ(call("GetPictureHeightInTwips").toInt32(), 512 * 15);
}

TEST_F(Textures, APictureOf2048By512GivesATextureOfThatSize) {
    loadCoordinatePicture(2048, 512);
    QSize size;
    runFrames({[&] { size = control->textureImage().size(); }});
    EXPECT_EQ(size, QSize(2048, 512));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Textures, ReloadingWithSkipKeepsTheStoredBoxAndSizes) {
    loadCoordinatePicture(512, 128);
    Variant other = solidBox(64, 32, qRgb(1, 2, 3));
    QSize size;
    runFrames({[&] {
                   call("LoadPictureFromPictureBox", {Variant::byRef(&other), Variant::fromBool(true)});
               },
               [&] { size = control->textureImage().size(); }});
    EXPECT_EQ(size, QSize(512, 128));
    EXPECT_EQ(call("GetPictureWidthInTwips").toInt32(), 512 * 15);
}

TEST_F(Textures, QueuedDrawingsLandInCallOrderReadingEachBoxAtDrawTime) {
    loadCoordinatePicture(512, 128);
    QRgb first = 0, overlap = 0, second = 0;
    runFrames({[&] {
                   Variant red = solidBox(20, 20, qRgb(255, 0, 0));
                   forms::PictureBox &redBox = lastBox();
                   draw(red, 10, 10, 20, 20);
                   draw(solidBox(20, 20, qRgb(0, 0, 255)), 20, 20, 20, 20);
                   // Drawn on after queueing: the frame reads what it shows then.
                   redBox.fillRectangle(0, 0, 5 * 15, 5 * 15, qRgb(0, 255, 0));
               },
               [&] {
                   first = texturePixel(12, 12);
                   overlap = texturePixel(25, 25);
                   second = texturePixel(35, 35);
               }});
    EXPECT_EQ(first, qRgb(0, 255, 0));
    EXPECT_EQ(overlap, qRgb(0, 0, 255));
    EXPECT_EQ(second, qRgb(0, 0, 255));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Textures, ASmallerRectangleCopiesThePicturesTopLeftUnscaled) {
    loadCoordinatePicture(512, 128);
    QImage picture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(x * 20, y * 20, 7));
    QImage texture;
    runFrames(
        {[&] { draw(pictureBox(picture), 100, 50, 3, 2); }, [&] { texture = control->textureImage(); }});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(texture.pixel(100 + x, 50 + y), qRgb(x * 20, y * 20, 7));
    EXPECT_EQ(texture.pixel(103, 50), coordinateTexture(512, 128).pixel(103, 50));
    EXPECT_EQ(texture.pixel(100, 52), coordinateTexture(512, 128).pixel(100, 52));
}

TEST_F(Textures, DrawingOutsideTheTextureFailsWithItsBox) {
    loadCoordinatePicture(512, 128);
    runFrames({[&] { draw(solidBox(20, 20, qRgb(255, 0, 0)), 500, 0, 20, 20); }, [] {}});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "ERROR: Could not draw on texture!");
    EXPECT_EQ(boxes.last().title, "ERROR!");
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbCritical);
}

TEST_F(Textures, ResetDrawOnTextureEmptiesTheQueue) {
    loadCoordinatePicture(512, 128);
    QRgb pixel = 0;
    runFrames({[&] {
                   draw(solidBox(20, 20, qRgb(255, 0, 0)), 0, 0, 20, 20);
                   call("ResetDrawOnTexture");
               },
               [&] { pixel = texturePixel(5, 5); }});
    EXPECT_EQ(pixel, coordinateTexture(512, 128).pixel(5, 5));
}

TEST_F(Textures, FileTexturesNeedA32BitFormat) {
    QTemporaryDir dir;
    const QString file = dir.filePath("pano.png");
    ASSERT_TRUE(coordinateTexture(64, 16).save(file));
    loadCoordinatePicture(512, 128);
    bool withoutFormat = true, loaded = false, ignoredError = true;
    forms::ScreenPointer pointerAfter = forms::ScreenPointer::Hourglass;
    QSize size;
    runFrames({[&] {
        {
            render::ScopedNoTextureFormats noFormats;
            withoutFormat = call("LoadTextureFromFile", {Variant::fromString(file)}).toBool();
            pointerAfter = forms::screenPointer();
        }
        loaded = call("LoadTextureFromFile", {Variant::fromString(file)}).toBool();
        size = control->textureImage().size();
        ignoredError = call("LoadTexture", {Variant::fromString(dir.filePath("missing.png"))}).toBool();
    }});
    EXPECT_FALSE(withoutFormat);
    EXPECT_EQ(pointerAfter, forms::ScreenPointer::Default);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(size, QSize(64, 16));
    EXPECT_FALSE(ignoredError);
}

TEST_F(Textures, AFailedFileLoadDoesNotLeaveTheBusyPointer) {
    try {
        call("LoadTextureFromFile", {Variant::fromString("/nonexistent/pano.png")});
        FAIL() << "a missing file loaded";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kInvalidProcedureCall);
    }
    EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::Default);
}

TEST_F(Textures, PictureObjectTexturesNeedA32BitFormat) {
    Variant picture =
        Variant::fromObject(automation::makeRef<forms::PictureObject>(coordinateTexture(32, 8)));
    call("LoadPictureFromSTDPicture", {Variant::byRef(&picture), Variant::fromString("")});
    EXPECT_EQ(call("GetPictureWidthInTwips").toInt32(), 32 * 15);
    loadCoordinatePicture(512, 128);
    bool withoutFormat = true, loaded = false;
    QSize size;
    runFrames({[&] {
        {
            render::ScopedNoTextureFormats noFormats;
            withoutFormat = call("LoadTextureFromSTDPicture", {Variant::byRef(&picture)}).toBool();
        }
        loaded = call("LoadTextureFromSTDPicture", {Variant::byRef(&picture)}).toBool();
        size = control->textureImage().size();
    }});
    EXPECT_FALSE(withoutFormat);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(size, QSize(32, 8));
}

TEST_F(Textures, BltToPicBoxCopiesExactlyOneFrame) {
    loadCoordinatePicture(512, 128);
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(qRgb(9, 9, 9));
    Variant target = pictureBox(blank);
    forms::PictureBox &box = lastBox();
    box.resize(320, 240);
    QImage afterFirst;
    runFrames({[&] { call("BltToPicBox", {Variant::byRef(&target)}); },
               [&] {
                   afterFirst = box.Image();
                   box.Cls();
               },
               [] {}});
    EXPECT_EQ(afterFirst.pixel(160, 120), control->picMain()->presentedFrame().pixel(160, 120));
    EXPECT_EQ(box.Image().pixel(160, 120), qRgb(9, 9, 9));
}

} // namespace
