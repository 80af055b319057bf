/*
 * Carries an event from the object that raises it to the connected sinks. The raiser fills a
 * collection with named values and passes it to raiseEvent, which hands that same collection to
 * one sink after another. A value written by one handler is therefore seen by the handlers after
 * it, and by the raiser once the call returns. Member tables open the collection and its
 * parameters to scripts.
 */
#include "automation/Events.h"

#include "automation/ListEnumerator.h"

#include <QDebug>

#include <algorithm>

namespace automation {

EventParameter::EventParameter(QString name, Variant value)
    : name_(std::move(name)), value_(std::move(value)) {}

EventParameter::~EventParameter() = default;

const MemberTable<EventParameter> &EventParameter::members() {
    static const auto table = MemberTable<EventParameter>(QStringLiteral("EventParameter"))
                                  .property("Name", [](EventParameter &p) { return p.name_; })
                                  .property(
                                      "Value", [](EventParameter &p) { return p.value_; },
                                      [](EventParameter &p, const Variant &value) { p.value_ = value; })
                                  .asDefault();
    return table;
}

EventParameters::EventParameters() = default;

EventParameters::~EventParameters() = default;

void EventParameters::add(const QString &name, const Variant &value) {
    // Stores the value a reference leads to, not the reference, so a handler's assignment changes
    // the parameter and not the raiser's variable.
    items_.push_back(makeRef<EventParameter>(name, Variant(value.deref())));
}

Ref<EventParameter> EventParameters::item(const Variant &positionOrName) const {
    const Variant &key = positionOrName.deref();
    // Only a string is taken as a name: the text "2" looks for a parameter called 2, not for the
    // second one. Among equal names the first added is found.
    if (key.isString()) {
        for (const auto &parameter : items_)
            if (parameter->name().compare(key.stringValue(), Qt::CaseInsensitive) == 0) return parameter;
        throw VbError(errc::kInvalidProcedureCall);
    }
    const int32_t position = key.toInt32();
    // With three parameters, positions 1 to 3 pass and 3 reads items_[2]; an empty collection
    // refuses every position.
    if (position < 1 || position > count()) throw VbError(errc::kSubscriptOutOfRange);
    return items_[position - 1];
}

Variant EventParameters::value(int position) const {
    return item(Variant::fromInt32(position))->value();
}

Variant EventParameters::value(const QString &name) const {
    return item(Variant::fromString(name))->value();
}

Ref<Enumerator> EventParameters::enumerate() const {
    std::vector<Variant> items;
    items.reserve(items_.size());
    for (const auto &parameter : items_)
        items.push_back(Variant::fromObject(parameter));
    return makeRef<ListEnumerator>(std::move(items));
}

const MemberTable<EventParameters> &EventParameters::members() {
    static const auto table =
        MemberTable<EventParameters>(QStringLiteral("EventParameters"))
            .property("Count", [](EventParameters &p) { return int32_t(p.count()); })
            .property(
                "Item", [](EventParameters &p, const Variant &key) { return p.item(key); },
                [](EventParameters &p, const Variant &key, const Variant &value) {
                    // Assigns to an existing parameter only: an unknown name or position raises
                    // item's error and adds nothing.
                    p.item(key)->setValue(value);
                })
            .asDefault()
            .method("_NewEnum", [](EventParameters &p) { return p.enumerate(); })
            .id(kDispIdNewEnum);
    return table;
}

EventSource::~EventSource() {
    *alive_ = false;
}

int EventSource::connectEvents(EventSink sink) {
    // Numbers count up and are not handed out again after a disconnect, so an old number cannot
    // remove a later connection.
    const int id = nextId_++;
    sinks_.push_back({id, std::move(sink)});
    return id;
}

void EventSource::disconnectEvents(int connection) {
    std::erase_if(sinks_, [connection](const Connection &c) { return c.id == connection; });
}

void EventSource::raiseEvent(const QString &eventName, const Ref<EventParameters> &parameters) {
    const Ref<EventParameters> params = parameters ? parameters : makeRef<EventParameters>();
    // A sink may disconnect itself or others: walk a copy, skipping those gone.
    // The source itself may be destroyed by a sink (a component removed from
    // its own event): stop as soon as that happens.
    const std::vector<Connection> sinks = sinks_;
    const std::shared_ptr<bool> alive = alive_;
    for (const Connection &connection : sinks) {
        // Has to come before sinks_ is read, since that member is gone once a sink has destroyed
        // the source. A sink connected during the event is not in the copy and hears only later
        // events.
        if (!*alive) return;
        const bool stillConnected = std::any_of(sinks_.begin(), sinks_.end(),
                                                [&](const Connection &c) { return c.id == connection.id; });
        if (!stillConnected) continue;
        try {
            connection.sink(eventName, params);
        } catch (const std::exception &error) {
            qWarning() << "event" << eventName << "handler failed:" << error.what();
        }
    }
}

} // namespace automation
