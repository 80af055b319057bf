#include "panorama/Controls.h"

#include "automation/ComponentRegistry.h"
#include "panorama/EventMonitor.h"
#include "panorama/MainControlObject.h"

namespace panorama {

void registerControls() {
    using automation::Component;
    using automation::ComponentRegistry::registerClass;
    registerClass(kMainControlProgId, [](QWidget *parent) {
        auto *control = new MainControl_ID7(parent);
        control->hide();
        return Component{automation::ObjectRef(automation::makeRef<MainControlObject>(control)), control};
    });
    registerClass(kEventMonitorProgId, [](QWidget *parent) {
        auto *monitor = new EventMonitor_ID7(parent);
        monitor->hide();
        return Component{automation::ObjectRef(automation::makeRef<EventMonitorObject>(monitor)), monitor};
    });
}

void unregisterControls() {
    automation::ComponentRegistry::unregisterClass(kMainControlProgId);
    automation::ComponentRegistry::unregisterClass(kEventMonitorProgId);
}

} // namespace panorama
