#include "PanoramaFixture.h"

#include "forms/Twips.h"

#include <QTest>

namespace {

using automation::Variant;

// A 512 by 128 picture is 7680 by 1920 twips; at yaw 0 and level pitch the
// view's centre is on (0, 960), at yaw pi on (3840, 960).
class Clicks : public PanoramaTest {
protected:
    Clicks() {
        images = automation::makeRef<FakeImageArray>();
        images->add(0, false, 0, 0, 0, 0);
        images->add(1, true, -100, 900, 200, 120);
        images->add(2, true, 3700, 0, 300, 1920);
        timer = automation::makeRef<FakeTimer>();
        action = automation::makeRef<FakeActionObject>();
        Variant imagesRef = Variant::fromObject(images), timerRef = Variant::fromObject(timer),
                actionRef = Variant::fromObject(action);
        call("PassHotspotsReference", {Variant::byRef(&imagesRef)});
        call("PassTimedEventReference", {Variant::byRef(&timerRef)});
        call("PassActionObjectReference", {Variant::byRef(&actionRef)});
        loadCoordinatePicture(512, 128);
    }
    void click(Qt::MouseButton button) { QTest::mouseClick(control->picMain(), button, {}, QPoint(10, 10)); }
    int clicked() { return call("GetClickedHotspot").toInt32(); }
    // Mouse movement that turns the view to yaw pi at 0.002 radians a count.
    static QPoint halfTurn() { return {1571, 0}; }

public:
    forms::ScopedTwipsPerPixel twips{15};
    automation::Ref<FakeImageArray> images;
    automation::Ref<FakeTimer> timer;
    automation::Ref<FakeActionObject> action;
};

TEST_F(Clicks, ALockedClickOnAHotspotReportsItAndFiresTheTimerEachTime) {
    runFrames({[&] {
        click(Qt::LeftButton);
        EXPECT_EQ(clicked(), 1);
        ASSERT_EQ(timer->assigned.size(), 1u);
        EXPECT_EQ(timer->assigned[0].type(), automation::VarType::Integer);
        EXPECT_EQ(timer->assigned[0].toInt32(), 1);
        click(Qt::LeftButton);
        EXPECT_EQ(timer->assigned.size(), 2u);
        EXPECT_TRUE(call("ResetClickedHotspot").isEmpty());
        EXPECT_EQ(clicked(), 0);
    }});
    EXPECT_TRUE(action->calls.isEmpty());
}

TEST_F(Clicks, AClickBesideEveryHotspotReportsNothing) {
    images->images[1]->Visible = false;
    runFrames({[&] { click(Qt::LeftButton); }});
    EXPECT_EQ(clicked(), 0);
    EXPECT_TRUE(timer->assigned.empty());
}

TEST_F(Clicks, RightClickFreesThePointerAndALeftClickLocksAgainWithoutReporting) {
    int confinementsBefore = 0;
    runFrames({[&] {
                   click(Qt::LeftButton);
                   click(Qt::RightButton);
                   EXPECT_FALSE(pointer.log().confined);
                   EXPECT_EQ(action->calls, QStringList{"ShowMenu"});
               },
               [&] {
                   // Unlocked frames show the arrow and do no mouse look.
                   EXPECT_EQ(control->picMain()->MousePointer(), 1);
                   confinementsBefore = int(pointer.log().confinements.size());
                   click(Qt::LeftButton);
                   EXPECT_EQ((QStringList{"ShowMenu", "HideMenu"}), action->calls);
                   EXPECT_TRUE(pointer.log().confined);
                   EXPECT_EQ(int(pointer.log().confinements.size()), confinementsBefore + 1);
               }});
    EXPECT_EQ(clicked(), 0);
    EXPECT_EQ(timer->assigned.size(), 1u);
}

TEST_F(Clicks, RightClickWhileUnlockedLocksAndHidesTheMenus) {
    runFrames({[&] { click(Qt::RightButton); },
               [&] {
                   click(Qt::RightButton);
                   EXPECT_TRUE(pointer.log().confined);
               }});
    EXPECT_EQ((QStringList{"ShowMenu", "HideMenu"}), action->calls);
}

TEST_F(Clicks, AClickWhileANewPictureIsPendingIsIgnoredAndTheNextCounts) {
    runFrames({[&] {
                   Variant unchanged = Variant::nothing();
                   call("LoadPictureFromPictureBox", {Variant::byRef(&unchanged), Variant::fromBool(true)});
                   click(Qt::LeftButton);
                   EXPECT_EQ(clicked(), 0);
                   EXPECT_TRUE(timer->assigned.empty());
               },
               [&] { click(Qt::LeftButton); }});
    EXPECT_EQ(clicked(), 1);
}

TEST_F(Clicks, MouseLookTurnsRightAndDownWithTheMouse) {
    double yaw = 0, pitch = 0;
    runFrames({[&] {
                   pointer.log().motions = {{100, 50}};
               },
               [&] {
                   yaw = call("GetHorizontalCameraAngle").toDouble();
                   pitch = call("GetVerticalCameraAngle").toDouble();
               }});
    EXPECT_NEAR(yaw, 0.2, 1e-6);
    EXPECT_NEAR(pitch, -0.1, 1e-6); // down is negative
}

TEST_F(Clicks, APausedControlDoesNoMouseLook) {
    double yaw = 1;
    runFrames({[&] {
                   call("PauseComponent");
                   pointer.log().motions = {{100, 0}};
               },
               [&] {
                   yaw = call("GetHorizontalCameraAngle").toDouble();
                   call("ResumeComponent");
               }});
    EXPECT_EQ(yaw, 0.0);
}

TEST_F(Clicks, TheHoveredHotspotShowsItsOwnPointerElseTheDefault) {
    auto ownIcon = automation::makeRef<forms::PictureObject>(QImage(16, 16, QImage::Format_RGB32));
    auto defaultIcon = automation::makeRef<forms::PictureObject>(QImage(16, 16, QImage::Format_RGB32));
    images->images[1]->MousePointer = 99;
    images->images[1]->MouseIcon = ownIcon;
    int overHotspot = 0, awayWithoutDefault = 0, awayWithDefault = 0;
    automation::ObjectRef iconOver, iconAway;
    runFrames({[] {},
               [&] {
                   overHotspot = control->picMain()->MousePointer();
                   iconOver = control->picMain()->MouseIcon();
                   pointer.log().motions = {halfTurn()};
               },
               [&] {
                   awayWithoutDefault = control->picMain()->MousePointer();
                   images->images[0]->MousePointer = 99;
                   images->images[0]->MouseIcon = defaultIcon;
               },
               [&] {
                   awayWithDefault = control->picMain()->MousePointer();
                   iconAway = control->picMain()->MouseIcon();
               }});
    EXPECT_EQ(overHotspot, 99);
    EXPECT_TRUE(iconOver == ownIcon);
    EXPECT_EQ(awayWithoutDefault, 2); // hotspot 2 has no pointer of its own: the cross
    EXPECT_EQ(awayWithDefault, 99);
    EXPECT_TRUE(iconAway == defaultIcon);
}

TEST_F(Clicks, OverlappingHotspotsGoToTheHigherIndex) {
    images->add(3, true, -50, 0, 100, 1920);
    runFrames({[&] { click(Qt::LeftButton); }});
    EXPECT_EQ(clicked(), 3);
}

TEST_F(Clicks, AClickOnAStoppedControlDoesNotHoldThePointer) {
    click(Qt::LeftButton);
    EXPECT_FALSE(pointer.log().confined);
    EXPECT_EQ(action->calls, QStringList{"HideMenu"});
}

} // namespace
