#pragma once

#include "components/ComponentExtender.h"

#include "automation/Events.h"

#include <functional>
#include <memory>

// The event sink of one run-time component. Setting its Component connects
// the control's events to the handler; setting it to nothing, or the sink's
// end, disconnects them. Sinks are owned through shared pointers: an event
// holds its sink for as long as it runs, so that a component removed inside
// its own event goes only afterwards.
class ComponentWithEventsClass : public std::enable_shared_from_this<ComponentWithEventsClass> {
public:
    using EventHandler = std::function<void(ComponentWithEventsClass &sink, const QString &eventName,
                                            const automation::Ref<automation::EventParameters> &parameters)>;

    explicit ComponentWithEventsClass(EventHandler handler);
    ~ComponentWithEventsClass();
    ComponentWithEventsClass(const ComponentWithEventsClass &) = delete;
    ComponentWithEventsClass &operator=(const ComponentWithEventsClass &) = delete;

    const automation::Ref<ComponentExtender> &Component() const { return component_; }
    void setComponent(automation::Ref<ComponentExtender> component);

private:
    automation::EventSource *source() const;

    EventHandler handler_;
    automation::Ref<ComponentExtender> component_;
    int connection_ = 0;
};
