#pragma once

#include "automation/MemberTable.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace automation {

// One parameter of a raised event: its name and its value. Value is the
// default member, so a handler may write "params(1) = 5"; what the handler
// writes is read back by the object that raised the event.
class EventParameter final : public Scriptable<EventParameter> {
public:
    EventParameter(QString name, Variant value);
    ~EventParameter() override;

    const QString &name() const { return name_; }
    const Variant &value() const { return value_; }
    void setValue(const Variant &value) { value_ = value; }

    static const MemberTable<EventParameter> &members();

private:
    QString name_;
    Variant value_;
};

// The parameter collection handed to an event handler: Count, Item(position
// from 1, or parameter name without letter case) as the default member (also
// assignable: params("Cancel") = True sets that parameter's value), and For
// Each over the parameters in order.
class EventParameters final : public Scriptable<EventParameters> {
public:
    EventParameters();
    ~EventParameters() override;

    void add(const QString &name, const Variant &value);
    int count() const { return int(items_.size()); }
    // Read back after the handlers ran; position from 1. 9 when out of range.
    Variant value(int position) const;
    Variant value(const QString &name) const;
    // 9 for a position out of range; 5 for a name no parameter has.
    Ref<EventParameter> item(const Variant &positionOrName) const;
    Ref<Enumerator> enumerate() const;

    static const MemberTable<EventParameters> &members();

private:
    std::vector<Ref<EventParameter>> items_;
};

// Receives every event of one source: the event's name and its parameters.
using EventSink = std::function<void(const QString &eventName, const Ref<EventParameters> &parameters)>;

// Mixin for objects that raise events (run-time components, the panorama
// control). Whoever hosts the object connects a sink; raising an event calls
// every connected sink in the order connected.
class EventSource {
public:
    virtual ~EventSource();

    // Returns a number that disconnectEvents takes.
    int connectEvents(EventSink sink);
    void disconnectEvents(int connection);
    bool hasEventSinks() const { return !sinks_.empty(); }

    // Sinks may connect, disconnect or raise further events meanwhile; a sink
    // that throws is reported on the log and the remaining sinks still run,
    // because events are raised from window-system handlers that must not fail.
    void raiseEvent(const QString &eventName, const Ref<EventParameters> &parameters = {});

private:
    struct Connection {
        int id;
        EventSink sink;
    };
    std::vector<Connection> sinks_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace automation
