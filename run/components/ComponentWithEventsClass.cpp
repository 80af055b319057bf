#include "components/ComponentWithEventsClass.h"

ComponentWithEventsClass::ComponentWithEventsClass(EventHandler handler) : handler_(std::move(handler)) {}

ComponentWithEventsClass::~ComponentWithEventsClass() {
    setComponent({});
}

automation::EventSource *ComponentWithEventsClass::source() const {
    return component_ ? dynamic_cast<automation::EventSource *>(component_->control().get()) : nullptr;
}

void ComponentWithEventsClass::setComponent(automation::Ref<ComponentExtender> component) {
    if (automation::EventSource *events = source(); events && connection_)
        events->disconnectEvents(connection_);
    connection_ = 0;
    component_ = std::move(component);
    if (automation::EventSource *events = source())
        connection_ = events->connectEvents(
            [self = weak_from_this()](const QString &eventName,
                                      const automation::Ref<automation::EventParameters> &parameters) {
                if (const auto sink = self.lock()) sink->handler_(*sink, eventName, parameters);
            });
}
