/*
 * Checks how an event travels from raiseEvent to the connected callbacks and what those callbacks
 * may do meanwhile. The first test sends one shared EventParameters object through a handler that
 * changes it the way a script would, then reads the changes back. The second connects sinks that
 * disconnect a neighbour, throw or destroy the source, and records which of them ran.
 */
#include "automation/Events.h"
#include "automation/VbError.h"

#include <gtest/gtest.h>

#include <memory>

using namespace automation;

namespace {

class Clicker final : public Object, public EventSource {};

TEST(Events, HandlersReadAndWriteParametersThroughScriptMembers) {
    Clicker clicker;
    clicker.addRef(); // owned by the test, not by references
    // Proves that the handler ran at all; without it the checks inside the callback could be
    // skipped unnoticed.
    QStringList heard;
    clicker.connectEvents([&](const QString &name, const Ref<EventParameters> &params) {
        heard << name;
        // What a script does: params.Count, params(1), params("Cancel").Value = True
        EXPECT_EQ(params->get("Count"), Variant::fromInt32(2));
        EXPECT_EQ(params->get("Item", {Variant::fromInt16(1)}).toString(), "5");
        // The key differs in case from the name added below, so the lookup has to ignore case.
        std::vector<Variant> key{Variant::fromString("CANCEL")};
        // Reading the default member with a key gives the parameter object, not its value, so Name
        // and Value can be reached.
        auto cancel = params->invokeById(kDispIdValue, InvokeKind::Get, key).toObject();
        EXPECT_EQ(cancel->get("Name"), Variant::fromString("Cancel"));
        cancel->let("Value", Variant::fromBool(true));
        // params(1) = 6: an assignment to the default member with an index.
        std::vector<Variant> assignment{Variant::fromInt16(1), Variant::fromInt16(6)};
        // The assigned value comes last in the list, after the index: here index 1, value 6.
        params->invokeById(kDispIdValue, InvokeKind::Let, assignment);
    });

    auto params = makeRef<EventParameters>();
    params->add("Button", Variant::fromInt16(5));
    params->add("Cancel", Variant::fromBool(false));
    clicker.raiseEvent("Click", params);

    EXPECT_EQ(heard, QStringList{"Click"});
    EXPECT_EQ(params->value("cancel"), Variant::fromBool(true));
    EXPECT_EQ(params->value(1), Variant::fromInt16(6));

    Variant item;
    auto enumerator = params->newEnum();
    int count = 0;
    while (enumerator->next(item))
        ++count;
    EXPECT_EQ(count, 2);

    // Indexes start at 1, so with two parameters 0 and 3 lie just outside the range.
    for (const Variant &bad : {Variant::fromInt16(0), Variant::fromInt16(3)}) {
        try {
            params->item(bad);
            ADD_FAILURE() << "no error";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), automation::errc::kSubscriptOutOfRange);
        }
    }
}

TEST(Events, SinksMayDisconnectFailOrDestroyTheSourceWhileAnEventRuns) {
    auto source = std::make_unique<Clicker>();
    source->addRef();
    std::vector<int> calls;
    int second = 0;
    source->connectEvents([&](const QString &, const Ref<EventParameters> &) {
        calls.push_back(1);
        // second is captured by reference because its number is known only after this sink has
        // been connected.
        source->disconnectEvents(second); // the next sink is gone before its turn
    });
    second =
        source->connectEvents([&](const QString &, const Ref<EventParameters> &) { calls.push_back(2); });
    source->connectEvents([&](const QString &, const Ref<EventParameters> &) {
        calls.push_back(3);
        throw VbError(automation::errc::kInvalidProcedureCall); // reported, not passed on
    });
    source->connectEvents([&](const QString &, const Ref<EventParameters> &) { calls.push_back(4); });
    EXPECT_NO_THROW(source->raiseEvent("Tick"));
    // 2 was disconnected before its turn, and 4 still runs although 3 threw.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));

    calls.clear();
    auto doomed = std::make_unique<Clicker>();
    doomed->addRef();
    doomed->connectEvents([&](const QString &, const Ref<EventParameters> &) {
        calls.push_back(1);
        doomed.reset(); // the component is removed from its own event
    });
    doomed->connectEvents([&](const QString &, const Ref<EventParameters> &) { calls.push_back(2); });
    // The sink empties doomed during the call, so the pointer is taken beforehand.
    Clicker *raw = doomed.get();
    raw->raiseEvent("Gone");
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

} // namespace
