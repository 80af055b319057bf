/*
 * Exercises the main control the way a host does, mostly by calling its members by name or
 * dispatch number through the automation object, and then looks at the widget, the fake pointer
 * and the fake host objects for the effect. The control and its automation object are separate,
 * which the last test uses by deleting only the control. Tests that wait rely on the event loop
 * turning meanwhile, so whatever ends the wait has to be scheduled first. The event monitor is
 * created through the component registry and tested for the objects it refuses.
 */
#include "PanoramaFixture.h"

#include "panorama/EventMonitor.h"

#include <QTest>
#include <QTimer>

namespace {

using automation::Variant;

// A member's name paired with the dispatch number that callers bound by number use.
struct MemberCase {
    const char *name;
    int dispId;
};

// The interface of the main control, member by member.
const MemberCase kMainControlMembers[] = {
    {"EndNow", 0x40030029},
    {"GetClickedHotspot", 0x60030003},
    {"ResetClickedHotspot", 0x60030004},
    {"PassHotspotsReference", 0x60030005},
    {"PassTimedEventReference", 0x60030006},
    {"PassActionObjectReference", 0x60030007},
    {"IsEngineRunning", 0x60030008},
    {"Pause", 0x6003000B},
    {"StartEngine", 0x6003000C},
    {"DoEngineSingleLoop", 0x6003000D},
    {"StopEngine", 0x60030010},
    {"LoadPictureFromSTDPicture", 0x60030011},
    {"LoadPictureFromPictureBox", 0x60030012},
    {"DrawOnTextureFromPictureBox", 0x60030013},
    {"ResetDrawOnTexture", 0x60030014},
    {"LockMouse", 0x60030015},
    {"UnlockMouse", 0x60030016},
    {"SetHorizontalAngle", 0x60030017},
    {"SetVerticalAngle", 0x60030018},
    {"SetCylinderHeight", 0x60030019},
    {"BltToPicBox", 0x6003001A},
    {"DoBltToPicMain", 0x6003001B},
    {"MainLoop", 0x6003001D},
    {"Init", 0x6003001F},
    {"LoadTextureFromSTDPicture", 0x60030022},
    {"LoadTextureFromPictureBox", 0x60030023},
    {"DrawOnTextureFromPictureBoxActual", 0x60030024},
    {"LoadTextureFromFile", 0x60030025},
    {"CleanUp", 0x6003002A},
    {"LoadTexture", 0x60030030},
    {"PauseComponent", 0x60030031},
    {"ResumeComponent", 0x60030032},
    {"GetPictureBoxRef", 0x60030033},
    {"AVIGetNumberOfFrames", 0x60030035},
    {"CalculateMaximumVerticalAngle", 0x60030036},
    {"GetHorizontalCameraAngle", 0x60030037},
    {"GetVerticalCameraAngle", 0x60030038},
    {"GetPictureWidthInTwips", 0x60030039},
    {"GetPictureHeightInTwips", 0x6003003A},
};

class Interface : public PanoramaTest {};

TEST_F(Interface, EveryMemberAnswersByNameWithItsDispatchNumber) {
    // Fails if a row is added to or dropped from the table without this count being changed as
    // well.
    ASSERT_EQ(std::size(kMainControlMembers), 39u);
    for (const MemberCase &member : kMainControlMembers) {
        // Looked up as spelled and in lower case, because Basic callers may write a name in any
        // case.
        EXPECT_EQ(object->dispatchIdOf(QString::fromLatin1(member.name)), member.dispId) << member.name;
        EXPECT_EQ(object->dispatchIdOf(QString::fromLatin1(member.name).toLower()), member.dispId)
            << member.name;
    }
    EXPECT_EQ(object->typeName(), "MainControl_ID7");
}

TEST_F(Interface, MembersAnswerByDispatchNumber) {
    // Sets the cylinder height to 1000 by number. The maximum angle then follows from half the
    // height over the radius of 100: atan(500 / 100) - 0.54, the atan(5) expected below.
    std::vector<Variant> height{Variant::fromInt32(1000)};
    object->invokeById(0x60030019, automation::InvokeKind::Call, height);
    const Variant angle = object->invokeById(0x60030036, automation::InvokeKind::Call, {});
    EXPECT_NEAR(angle.toDouble(), std::atan(5.0) - 0.54, 1e-12);
    const Variant running = object->invokeById(0x60030008, automation::InvokeKind::Call, {});
    // The type is checked apart from the value, so a numeric zero would not pass for False.
    EXPECT_TRUE(running.isBool());
    EXPECT_FALSE(running.toBool());
}

TEST_F(Interface, ResetClickedHotspotGivesEmpty) {
    const Variant result = call("ResetClickedHotspot");
    EXPECT_TRUE(result.isEmpty());
    // After the reset the getter still gives an Integer, not Empty.
    EXPECT_EQ(call("GetClickedHotspot").type(), automation::VarType::Integer);
}

TEST_F(Interface, EndNowIsAPropertyThatStartEngineClears) {
    // Set to True first, so that the False read after StartEngine can only come from the call
    // itself.
    std::vector<Variant> value{Variant::fromBool(true)};
    object->invoke("EndNow", automation::InvokeKind::Let, value);
    EXPECT_TRUE(object->get("EndNow").toBool());
    call("StartEngine");
    EXPECT_FALSE(object->get("EndNow").toBool());
    EXPECT_FALSE(call("IsEngineRunning").toBool()); // the engine starts at the timer's tick
    call("StopEngine");
    ASSERT_TRUE(waitUntil([&] { return !control->IsEngineRunning(); }));
}

TEST_F(Interface, SetCylinderHeightKeepsToItsLimits) {
    // Values outside 10 to 12000 are moved to the nearer limit and raise no error: 20000 becomes
    // 12000 and 5 becomes 10.
    call("SetCylinderHeight", {Variant::fromInt32(20000)});
    EXPECT_EQ(control->CylinderHeight(), 12000);
    call("SetCylinderHeight", {Variant::fromInt32(5)});
    EXPECT_EQ(control->CylinderHeight(), 10);
}

TEST_F(Interface, HostReferencesAreKeptAsObjects) {
    auto timer = automation::makeRef<FakeTimer>();
    Variant timerRef = Variant::fromObject(timer);
    call("PassTimedEventReference", {Variant::byRef(&timerRef)});
    // Replacing the caller's variable afterwards does not change what is kept.
    timerRef = Variant::fromInt32(3);
    // One reference is the local variable's and the other the control's. The caller's Variant gave
    // up its own when it was overwritten; had the control kept only a link to that Variant, the
    // count would be 1.
    EXPECT_EQ(timer->refCount(), 2);
}

TEST_F(Interface, PictureBoxRefIsPicMain) {
    const Variant box = call("GetPictureBoxRef");
    // The returned object is a wrapper, so the comparison is made on the widget inside it.
    auto boxObject = box.toObject().dynamicCast<forms::PictureBoxObject>();
    ASSERT_TRUE(boxObject);
    EXPECT_EQ(boxObject->box(), control->picMain());
    // picMain fills the control, also after a resize.
    control->resize(200, 100);
    EXPECT_EQ(control->picMain()->geometry(), QRect(0, 0, 200, 100));
}

TEST_F(Interface, PauseOfZeroReturnsAtOnceAndALongPauseEndsWithEndNow) {
    call("Pause", {Variant::fromDouble(0)});
    // Has to be armed before the long Pause, which does not return until EndNow is set. The timer
    // can only fire because Pause lets events through.
    QTimer::singleShot(10, [this] { control->setEndNow(true); });
    // Ten minutes, ended by the host's event processed during the wait.
    call("Pause", {Variant::fromDouble(600)});
    EXPECT_TRUE(control->EndNow());
}

TEST_F(Interface, PauseComponentBeforeAnyRunOnlyMarksThePause) {
    // With no run to interrupt, neither call may touch the pointer: resuming must not take hold of
    // a mouse that was not locked before.
    call("PauseComponent");
    call("ResumeComponent");
    EXPECT_TRUE(pointer.log().confinements.empty());
    EXPECT_FALSE(control->isMouseLocked());
}

TEST_F(Interface, EscapeWithoutActionObjectOnlyLetsThePointerGo) {
    call("LockMouse");
    // Asserted first, since the checks after the key press would prove nothing if the lock had not
    // taken hold.
    ASSERT_TRUE(pointer.log().confined);
    // The key goes to the picture box, not to the control around it. No action object was passed,
    // so Escape must also cope without one.
    QTest::keyClick(control->picMain(), Qt::Key_Escape);
    EXPECT_FALSE(pointer.log().confined);
    EXPECT_FALSE(control->isMouseLocked());
}

TEST_F(Interface, EscapeShowsTheHostMenusAfterLettingThePointerGo) {
    auto action = automation::makeRef<FakeActionObject>();
    Variant actionRef = Variant::fromObject(action);
    call("PassActionObjectReference", {Variant::byRef(&actionRef)});
    call("LockMouse");
    // Another key comes first to show that only Escape calls the menu; the single ShowMenu in the
    // log below then belongs to the second key.
    QTest::keyClick(control->picMain(), Qt::Key_A);
    EXPECT_TRUE(action->calls.isEmpty());
    QTest::keyClick(control->picMain(), Qt::Key_Escape);
    EXPECT_EQ(action->calls, QStringList{"ShowMenu"});
    EXPECT_FALSE(pointer.log().confined);
}

TEST_F(Interface, LockMouseHoldsThePointerOnTheCentrePixel) {
    call("LockMouse");
    ASSERT_EQ(pointer.log().confinements.size(), 1u);
    // Confinement is given in screen coordinates, so the box's origin is mapped to the screen
    // first. The box is 320 by 240, which puts the centre at (160, 120), and a rectangle of one
    // pixel leaves the pointer no room to move.
    const QPoint origin = control->picMain()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(pointer.log().confinements[0], QRect(origin.x() + 160, origin.y() + 120, 1, 1));
    call("UnlockMouse");
    EXPECT_FALSE(pointer.log().confined);
    // Unlocking again only releases the absent confinement.
    call("UnlockMouse");
    EXPECT_FALSE(control->isMouseLocked());
}

TEST_F(Interface, EventMonitorIsCreatedByIdentifierAndRefusesOtherObjects) {
    // The registry returns the automation object and its widget as a pair; the widget is deleted
    // by hand at the end of the test.
    const automation::Component monitor =
        automation::ComponentRegistry::create(panorama::kEventMonitorProgId, host.get());
    ASSERT_TRUE(monitor.object);
    EXPECT_EQ(monitor.object->dispatchIdOf("SetMainControlRef"), 0x60030000);
    // A timer is a valid object of the wrong kind, so the error expected is a type mismatch rather
    // than a missing object.
    Variant notAControl = Variant::fromObject(automation::makeRef<FakeTimer>());
    std::vector<Variant> args{Variant::byRef(&notAControl)};
    try {
        monitor.object->invoke("SetMainControlRef", automation::InvokeKind::Call, args);
        FAIL() << "accepted an object that is no main control";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kTypeMismatch);
    }
    // A monitor without a main control goes quietly.
    delete monitor.widget.data();
}

TEST_F(Interface, MembersOfADestroyedControlRaiseObjectRequired) {
    // Only the widget goes. The automation object lives on, as it does when a host still holds a
    // reference, and has to notice the loss and raise an error instead of reaching into freed
    // memory.
    delete control.data();
    try {
        call("IsEngineRunning");
        FAIL() << "a destroyed control answered";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kObjectRequired);
    }
}

} // namespace
