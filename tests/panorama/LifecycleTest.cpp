#include "PanoramaFixture.h"

#include "panorama/ErrorTexts.h"
#include "panorama/EventMonitor.h"
#include "panorama/MainControlObject.h"

#include "automation/ListEnumerator.h"
#include "forms/HandlerGuard.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using automation::Variant;

class Lifecycle : public PanoramaTest {
protected:
    Lifecycle() {
        images = automation::makeRef<FakeImageArray>();
        images->add(0, false, 0, 0, 0, 0);
        Variant imagesRef = Variant::fromObject(images);
        call("PassHotspotsReference", {Variant::byRef(&imagesRef)});
    }
    QRgb centrePixel() const { return control->picMain()->presentedFrame().pixel(160, 120); }

public:
    automation::Ref<FakeImageArray> images;
};

TEST_F(Lifecycle, StartRunsTheLoopFromTheTimerAndStopEndsItAfterTheFrame) {
    loadCoordinatePicture();
    call("StartEngine");
    EXPECT_FALSE(control->IsEngineRunning());
    bool sawRunning = false;
    QTimer::singleShot(1, [&] {
        sawRunning = control->IsEngineRunning();
        call("StopEngine");
    });
    ASSERT_TRUE(waitUntil([&] { return sawRunning && !control->IsEngineRunning(); }));
    EXPECT_GT(control->picMain()->presentedFrames(), 0);
    EXPECT_EQ(texelOf(centrePixel()).column, 0); // yaw 0 shows the picture's left edge
    EXPECT_EQ(boxes.count(), 0);
    // The engine's end lets the pointer go.
    EXPECT_FALSE(pointer.log().confined);
    EXPECT_FALSE(control->isMouseLocked());
}

// The player presses Escape without clicking the panorama first: the
// control took the keyboard focus when its engine started.
TEST_F(Lifecycle, TheStartedEngineTakesTheFocusSoEscapeLetsThePointerGo) {
    auto *other = new QLineEdit(host.get());
    other->show();
    other->setFocus();
    ASSERT_EQ(host->focusWidget(), other);
    loadCoordinatePicture();
    QWidget *focused = nullptr;
    bool lockedBefore = false, lockedAfter = true, confinedAfter = true;
    runFrames({[&] {
        focused = host->focusWidget();
        call("LockMouse");
        lockedBefore = control->isMouseLocked();
        if (focused) QTest::keyClick(focused, Qt::Key_Escape);
        lockedAfter = control->isMouseLocked();
        confinedAfter = pointer.log().confined;
    }});
    EXPECT_EQ(focused, static_cast<QWidget *>(control->picMain()));
    EXPECT_TRUE(lockedBefore);
    EXPECT_FALSE(lockedAfter);
    EXPECT_FALSE(confinedAfter);
}

TEST_F(Lifecycle, EndNowWrittenByTheHostStopsTheLoop) {
    runFrames({[&] {
        std::vector<Variant> value{Variant::fromBool(true)};
        object->invoke("EndNow", automation::InvokeKind::Let, value);
    }});
    EXPECT_FALSE(control->IsEngineRunning());
}

TEST_F(Lifecycle, RestartWithoutANewPictureShowsWhiteWalls) {
    loadCoordinatePicture();
    runFrames({});
    EXPECT_NE(centrePixel(), qRgb(255, 255, 255));
    runFrames({});
    EXPECT_EQ(centrePixel(), qRgb(255, 255, 255));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Lifecycle, SingleLoopDrawsOneFrameAndReleasesEverything) {
    loadCoordinatePicture();
    call("DoEngineSingleLoop");
    EXPECT_EQ(control->picMain()->presentedFrames(), 1);
    EXPECT_FALSE(control->IsEngineRunning());
    EXPECT_TRUE(control->textureImage().isNull());
    EXPECT_FALSE(pointer.log().confined);
}

TEST_F(Lifecycle, DestructionDuringTheLoopEndsItCleanly) {
    loadCoordinatePicture();
    runFrames({[&] {
        ASSERT_TRUE(pointer.log().confined);
        delete control.data();
    }});
    EXPECT_TRUE(control.isNull());
    EXPECT_FALSE(pointer.log().confined);
}

TEST_F(Lifecycle, TheEventMonitorStopsItsControlWhenDestroyed) {
    const automation::Component monitor =
        automation::ComponentRegistry::create(panorama::kEventMonitorProgId, host.get());
    Variant controlRef = Variant::fromObject(object);
    std::vector<Variant> args{Variant::byRef(&controlRef)};
    monitor.object->invoke("SetMainControlRef", automation::InvokeKind::Call, args);
    call("StartEngine");
    QTimer::singleShot(1, [&] { delete monitor.widget.data(); });
    ASSERT_TRUE(waitUntil([&] { return monitor.widget.isNull() && !control->IsEngineRunning(); }));
    EXPECT_TRUE(control->EndNow());
    EXPECT_FALSE(pointer.log().confined);
}

TEST_F(Lifecycle, TheEventMonitorOutlivingItsControlDoesNothing) {
    auto *monitor = new panorama::EventMonitor_ID7(host.get());
    monitor->SetMainControlRef(control);
    delete control.data();
    delete monitor; // the guarded reference is empty by now
    SUCCEED();
}

TEST_F(Lifecycle, AZeroSizeBoxFailsWithItsBox) {
    control->resize(0, 0);
    call("StartEngine");
    ASSERT_TRUE(waitUntil([&] { return boxes.count() > 0; }));
    EXPECT_EQ(boxes.last().prompt, "ERROR : Could not initialize DirectX!");
    EXPECT_EQ(boxes.last().title, "ERROR!");
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbCritical);
    EXPECT_FALSE(control->IsEngineRunning());
    EXPECT_FALSE(pointer.log().confined);
}

TEST_F(Lifecycle, ThePointerIsLetGoBeforeEveryMessageBox) {
    // No picture box was passed: the first frame's texture load fails.
    Variant missing = Variant::nothing();
    call("LoadPictureFromPictureBox", {Variant::byRef(&missing), Variant::fromBool(true)});
    bool confinedAtBox = true;
    boxes.setResponder([&](const forms::RecordedBox &) {
        confinedAtBox = pointer.log().confined;
        return forms::vbOK;
    });
    runFrames({});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, "ERROR: Could not load texture!");
    EXPECT_FALSE(confinedAtBox);
}

// A hotspot array whose element is no image: the frame's hover pick cannot
// read it, and the frame fails.
class NotImages : public automation::Scriptable<NotImages> {
public:
    static const automation::MemberTable<NotImages> &members() {
        static const auto table =
            automation::MemberTable<NotImages>("Object").method("_NewEnum", [](NotImages &) {
                return Variant::fromObject(automation::makeRef<automation::ListEnumerator>(
                    std::vector<Variant>{Variant::fromObject(automation::makeRef<FakeTimer>())}));
            });
        return table;
    }
};

// A failing frame ends the engine with everything released and the pointer
// free; the failure is reported, not thrown out of the timer's tick.
TEST_F(Lifecycle, AFailingFrameEndsTheEngineAndLetsThePointerGo) {
    loadCoordinatePicture();
    int failures = 0;
    const auto previous =
        forms::setHandlerFailureReporter([&](const char *, const QString &) { ++failures; });
    Variant brokenRef = Variant::fromObject(automation::makeRef<NotImages>());
    call("PassHotspotsReference", {Variant::byRef(&brokenRef)});
    call("StartEngine");
    ASSERT_TRUE(waitUntil([&] { return failures > 0; }));
    forms::setHandlerFailureReporter(previous);
    EXPECT_FALSE(control->IsEngineRunning());
    EXPECT_FALSE(pointer.log().confined);
    EXPECT_TRUE(control->textureImage().isNull());
}

TEST_F(Lifecycle, StopDuringAFrameLetsThatFrameFinishAndPresent) {
    loadCoordinatePicture();
    int framesAtStop = 0;
    runFrames({[&] {
        framesAtStop = control->picMain()->presentedFrames();
        call("StopEngine");
    }});
    EXPECT_GE(control->picMain()->presentedFrames(), framesAtStop);
    EXPECT_FALSE(control->IsEngineRunning());
}

} // namespace
