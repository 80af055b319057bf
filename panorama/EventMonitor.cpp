#include "panorama/EventMonitor.h"

#include "panorama/MainControlObject.h"

namespace panorama {

EventMonitor_ID7::~EventMonitor_ID7() {
    if (mainControl_) mainControl_->StopEngine();
}

EventMonitor_ID7 &EventMonitorObject::live() const {
    if (!monitor_) throw automation::VbError(automation::errc::kObjectRequired);
    return *monitor_;
}

const automation::MemberTable<EventMonitorObject> &EventMonitorObject::members() {
    using Self = EventMonitorObject;
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("EventMonitor_ID7"))
            .method("SetMainControlRef",
                    [](Self &s, automation::Variant &mRef) {
                        auto control = heldObject(mRef).dynamicCast<MainControlObject>();
                        if (heldObject(mRef) && !control)
                            throw automation::VbError(automation::errc::kTypeMismatch);
                        s.live().SetMainControlRef(control ? control->control() : nullptr);
                    })
            .id(0x60030000);
    return table;
}

} // namespace panorama
