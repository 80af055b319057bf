/*
 * Lets the panorama tests play the host without a real one. Each fake answers late-bound calls
 * through a member table that turns a name into a lambda on the object, so the control reaches it
 * as it would a host object. Calls made on the fakes are written to plain fields, which the tests
 * then read. The fake pointer writes to a log it shares with the scope object that installed it.
 */
#include "HostFakes.h"

#include "automation/ListEnumerator.h"

const automation::MemberTable<FakeTimer> &FakeTimer::members() {
    using Self = FakeTimer;
    // The table is built on the first call and then shared by all timers. Values are stored as the
    // Variants they came in, and reading gives back the latest one, or a Long 0 before any
    // assignment.
    static const auto table = automation::MemberTable<Self>("Timer").property(
        "Interval",
        [](Self &s) { return s.assigned.empty() ? automation::Variant::fromInt32(0) : s.assigned.back(); },
        [](Self &s, automation::Variant value) { s.assigned.push_back(value); });
    return table;
}

const automation::MemberTable<FakeActionObject> &FakeActionObject::members() {
    using Self = FakeActionObject;
    static const auto table = automation::MemberTable<Self>("VBScriptAction")
                                  .method("ShowMenu", [](Self &s) { s.calls << "ShowMenu"; })
                                  .method("HideMenu", [](Self &s) { s.calls << "HideMenu"; });
    return table;
}

const automation::MemberTable<FakeImage> &FakeImage::members() {
    using Self = FakeImage;
    // The casts choose the Variant type a reader sees: Integer for Index and MousePointer, Single
    // for the position and size.
    static const auto table =
        automation::MemberTable<Self>("Image")
            .property("Index", [](Self &s) { return int16_t(s.Index); })
            .property("Visible", [](Self &s) { return s.Visible; })
            .property("Left", [](Self &s) { return float(s.Left); })
            .property("Top", [](Self &s) { return float(s.Top); })
            .property("Width", [](Self &s) { return float(s.Width); })
            .property("Height", [](Self &s) { return float(s.Height); })
            .property("MousePointer", [](Self &s) { return int16_t(s.MousePointer); })
            .property("MouseIcon", [](Self &s) { return automation::Variant::fromObject(s.MouseIcon); });
    return table;
}

FakeImage &FakeImageArray::add(int index, bool visible, int left, int top, int width, int height) {
    // The vector holds references to the images, so the returned one stays at its address when
    // later adds make the vector grow.
    images.push_back(automation::makeRef<FakeImage>(index, visible, left, top, width, height));
    return *images.back();
}

const automation::MemberTable<FakeImageArray> &FakeImageArray::members() {
    using Self = FakeImageArray;
    static const auto table =
        automation::MemberTable<Self>("Object")
            .method("Item",
                    [](Self &s, int32_t index) {
                        // Looks for the Index field, not the place in the vector: with images 0
                        // and 5 added, Item(5) finds the second and Item(1) raises the error.
                        for (const auto &image : s.images)
                            if (image->Index == index) return automation::Variant::fromObject(image);
                        throw automation::VbError(automation::errc::kSubscriptOutOfRange);
                    })
            .asDefault()
            .method("_NewEnum",
                    [](Self &s) {
                        // The list is a snapshot in order of adding, so enumeration follows the
                        // indexes only if the images were added that way.
                        std::vector<automation::Variant> items;
                        for (const auto &image : s.images)
                            items.push_back(automation::Variant::fromObject(image));
                        return automation::Variant::fromObject(
                            automation::makeRef<automation::ListEnumerator>(std::move(items)));
                    })
            .id(automation::kDispIdNewEnum);
    return table;
}

void FakePointer::confine(QWidget *, const QRect &screenRect) {
    log_->confinements.push_back(screenRect);
    log_->confined = true;
}

void FakePointer::releaseConfinement() {
    // Counted even when nothing is confined.
    ++log_->releases;
    log_->confined = false;
}

QPoint FakePointer::readMotion() {
    // An empty queue gives the point (0, 0), which means no movement.
    if (log_->motions.empty()) return {};
    const QPoint motion = log_->motions.front();
    log_->motions.pop_front();
    return motion;
}

ScopedFakePointer::ScopedFakePointer() : log_(std::make_shared<FakePointer::Log>()) {
    // The previous backend is kept so that the destructor can put it back.
    previous_ = render::setPointerBackend(std::make_unique<FakePointer>(log_));
}

ScopedFakePointer::~ScopedFakePointer() {
    render::setPointerBackend(std::move(previous_));
}
