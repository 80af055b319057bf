#include "panorama/MainControl.h"

#include "forms/Control.h"
#include "forms/Twips.h"
#include "panorama/HotspotPick.h"

#include <cmath>

namespace panorama {

namespace {
constexpr double kMouseLookScale = 0.002; // radians per count of mouse movement
constexpr int16_t kHostTimerIntervalOnClick = 1;

struct HostHotspots {
    std::vector<HotspotElement> elements;
    std::vector<automation::ObjectRef> objects; // parallel to elements
    automation::ObjectRef element0;
};

// The host's hotspot image array as the pick reads it, in its own order.
HostHotspots readHotspotImages(const automation::Variant &hotspotImages) {
    HostHotspots result;
    const automation::ObjectRef array = heldObject(hotspotImages);
    if (!array) return result;
    const automation::Ref<automation::Enumerator> items = array->newEnum();
    automation::Variant item;
    while (items->next(item)) {
        const automation::ObjectRef element = heldObject(item);
        if (!element) continue;
        HotspotElement e;
        e.index = element->get(QStringLiteral("Index")).toInt32();
        if (e.index == 0 && !result.element0) result.element0 = element;
        e.visible = element->get(QStringLiteral("Visible")).toBool();
        if (e.visible && e.index > 0) {
            e.left = element->get(QStringLiteral("Left")).toDouble();
            e.top = element->get(QStringLiteral("Top")).toDouble();
            e.width = element->get(QStringLiteral("Width")).toDouble();
            e.height = element->get(QStringLiteral("Height")).toDouble();
        }
        result.elements.push_back(e);
        result.objects.push_back(element);
    }
    return result;
}

bool hasCustomPointer(const automation::ObjectRef &element) {
    return element && element->get(QStringLiteral("MousePointer")).toInt32() == kPointerCustom;
}
} // namespace

void MainControl_ID7::LockMouse() {
    MouseLocked_ = true;
    ResetClickedHotspot();
    const QPoint origin = picMain_->mapToGlobal(QPoint(0, 0));
    const int twipsPerPixel = forms::TwipsPerPixel();
    const int cx =
        int(std::floor((forms::widthTwips(picMain_) / double(twipsPerPixel) + 2.0 * origin.x()) / 2.0));
    const int cy =
        int(std::floor((forms::heightTwips(picMain_) / double(twipsPerPixel) + 2.0 * origin.y()) / 2.0));
    render::pointerBackend().confine(picMain_, QRect(cx, cy, 1, 1));
}

void MainControl_ID7::UnlockMouse() {
    render::pointerBackend().releaseConfinement();
    MouseLocked_ = false;
}

void MainControl_ID7::InitDirectInputMouse() {
    mouseDevice_ = std::make_unique<render::RelativeMouse>();
    mouseDevice_->acquire();
}

void MainControl_ID7::ReleaseDirectInputMouse() {
    unacquireMouse();
    mouseDevice_.reset();
}

void MainControl_ID7::acquireMouse() {
    if (mouseDevice_) mouseDevice_->acquire();
}

void MainControl_ID7::unacquireMouse() {
    if (mouseDevice_) mouseDevice_->unacquire();
}

void MainControl_ID7::mouseLook() {
    // A paused control has let the mouse go: the frame goes without turning.
    int dx = 0, dy = 0;
    if (!mouseDevice_ || !mouseDevice_->readState(dx, dy)) return;
    const CameraAngles delta{float(kMouseLookScale * dy), float(kMouseLookScale * dx), 0.0f};
    setCamera(RotateCamera(Camera_, delta, cylinderHeight_));
    showHoverPointer(pickAtCamera());
}

int MainControl_ID7::pickAtCamera() {
    const HostHotspots hotspots = readHotspotImages(HotspotImages_);
    const PicturePoint point = pickPoint(Camera_, cylinderHeight_, PictureWidthTwips_, PictureHeightTwips_);
    return pickHotspot(hotspots.elements, point);
}

void MainControl_ID7::showHoverPointer(int hotspot) {
    const HostHotspots hotspots = readHotspotImages(HotspotImages_);
    automation::ObjectRef hovered;
    for (std::size_t i = 0; i < hotspots.elements.size(); ++i)
        if (hotspot > 0 && hotspots.elements[i].index == hotspot) hovered = hotspots.objects[i];
    if (hasCustomPointer(hovered)) {
        picMain_->setMouseIcon(heldObject(hovered->get(QStringLiteral("MouseIcon"))));
        picMain_->setMousePointer(hovered->get(QStringLiteral("MousePointer")).toInt32());
    } else if (hasCustomPointer(hotspots.element0)) {
        picMain_->setMouseIcon(heldObject(hotspots.element0->get(QStringLiteral("MouseIcon"))));
        picMain_->setMousePointer(kPointerCustom);
    } else {
        picMain_->setMousePointer(kPointerCross);
    }
}

void MainControl_ID7::picMain_MouseDown(int button) {
    // Only a running engine holds the pointer: a lock without the loop would
    // leave nobody to let it go.
    const bool mayLock = EngineRunning_;
    if (button == forms::vbRightButton) {
        if (!MouseLocked_) {
            if (mayLock) LockMouse();
            acquireMouse();
            callHost(HostActionObject_, "HideMenu");
        } else {
            UnlockMouse();
            unacquireMouse();
            callHost(HostActionObject_, "ShowMenu");
        }
        return;
    }
    if (!MouseLocked_) {
        // The host's menu code may run anything, the control's removal too.
        const QPointer<MainControl_ID7> alive(this);
        callHost(HostActionObject_, "HideMenu");
        if (!alive) return;
        if (mayLock) LockMouse();
        acquireMouse();
        return;
    }
    if (NewPictureRequest_) return;
    LockMouse();
    const int hotspot = pickAtCamera();
    if (hotspot <= 0) return;
    ClickedHotspot_ = int16_t(hotspot);
    if (const automation::ObjectRef timer = heldObject(HostTimer_))
        timer->let(QStringLiteral("Interval"), automation::Variant::fromInt16(kHostTimerIntervalOnClick));
}

void MainControl_ID7::callHost(const automation::Variant &host, const char *member) {
    if (const automation::ObjectRef object = heldObject(host)) object->call(QString::fromLatin1(member));
}

} // namespace panorama
