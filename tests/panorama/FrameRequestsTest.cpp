#include "PanoramaFixture.h"

#include <cmath>

namespace {

using automation::Variant;

// Host calls made while the loop runs leave requests that the next frame
// carries out.
class FrameRequests : public PanoramaTest {
protected:
    FrameRequests() {
        images = automation::makeRef<FakeImageArray>();
        images->add(0, false, 0, 0, 0, 0);
        Variant imagesRef = Variant::fromObject(images);
        call("PassHotspotsReference", {Variant::byRef(&imagesRef)});
        loadCoordinatePicture();
    }
    int pointerShown() const { return control->picMain()->MousePointer(); }

public:
    automation::Ref<FakeImageArray> images;
};

TEST_F(FrameRequests, AnAngleRequestTurnsTheViewAtTheNextFrame) {
    double yawBefore = -1, yawAfter = -1;
    int pointerWhilePending = 0;
    runFrames({[&] {
                   call("SetHorizontalAngle", {Variant::fromSingle(91)});
                   yawBefore = call("GetHorizontalCameraAngle").toDouble();
               },
               [&] {
                   pointerWhilePending = pointerShown();
                   yawAfter = call("GetHorizontalCameraAngle").toDouble();
               }});
    EXPECT_EQ(yawBefore, 0.0);
    EXPECT_NEAR(yawAfter, 3.141592 / 2, 1e-6);
    EXPECT_EQ(pointerWhilePending, 1); // the frame that turned showed the arrow
}

TEST_F(FrameRequests, ARequestOfZeroAsksForNothing) {
    int pointer = 0;
    runFrames(
        {[&] { call("SetHorizontalAngle", {Variant::fromSingle(0)}); }, [&] { pointer = pointerShown(); }});
    EXPECT_EQ(call("GetHorizontalCameraAngle").toDouble(), 0.0);
    EXPECT_EQ(pointer, 2); // mouse look went on: the cross over no hotspot
}

// A negative request asks for no valid angle; it is consumed all the same,
// so mouse look comes back at the following frame instead of never.
TEST_F(FrameRequests, ANegativeRequestIsConsumedAndMouseLookResumes) {
    int pointerAfterwards = 0;
    runFrames({[&] {
                   call("SetHorizontalAngle", {Variant::fromSingle(-5)});
                   call("SetVerticalAngle", {Variant::fromSingle(-1)});
               },
               [] {}, [&] { pointerAfterwards = pointerShown(); }});
    EXPECT_EQ(pointerAfterwards, 2);
    EXPECT_EQ(call("GetHorizontalCameraAngle").toDouble(), 0.0);
    EXPECT_EQ(call("GetVerticalCameraAngle").toDouble(), 0.0);
}

// Lowering the cylinder while the view looks fully down tilts it back to
// the new, smaller maximum: atan(200 / 200) - 0.54.
TEST_F(FrameRequests, ALowerCylinderWhileRunningReclampsThePitch) {
    double pitch = 0;
    runFrames({[&] { call("SetVerticalAngle", {Variant::fromSingle(1)}); },
               [&] { call("SetCylinderHeight", {Variant::fromInt32(200)}); },
               [&] { pitch = call("GetVerticalCameraAngle").toDouble(); }});
    EXPECT_NEAR(pitch, -(std::atan(1.0) - 0.54), 1e-6);
}

TEST_F(FrameRequests, DoBltToPicMainCopiesOneFrameIntoItsPicture) {
    QRgb copied = 0, presented = 0;
    runFrames({[&] { call("DoBltToPicMain"); },
               [&] {
                   copied = control->picMain()->Image().pixel(160, 120);
                   presented = control->picMain()->presentedFrame().pixel(160, 120);
               }});
    EXPECT_EQ(copied, presented);
    EXPECT_GE(texelOf(copied).column, 0);
}

TEST_F(FrameRequests, PicturesMustComeInPictureBoxes) {
    Variant notABox = Variant::fromObject(automation::makeRef<FakeTimer>());
    try {
        call("LoadPictureFromPictureBox", {Variant::byRef(&notABox)});
        FAIL() << "took a timer for a picture box";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kObjectRequired);
    }
}

} // namespace
