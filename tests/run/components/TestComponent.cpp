/*
 * Registers two small scriptable controls with the component registry and defines the member
 * tables through which scripts reach them. Each factory makes a hidden widget under the host's
 * parent and pairs it with a new object. The Knocker factory also stores its object in
 * lastKnocker, which lets a test read the counters of a control that the host created.
 */
#include "TestComponent.h"

#include "automation/ComponentRegistry.h"

namespace {

automation::Ref<TestComponentObject> lastKnocker;

} // namespace

automation::Variant TestComponentObject::Knock(const automation::Variant &value) {
    auto parameters = automation::makeRef<automation::EventParameters>();
    parameters->add(QStringLiteral("Value"), value);
    raiseEvent(QStringLiteral("Knock"), parameters);
    // Parameters count from 1, so this is Value as the handlers left it.
    return parameters->value(1);
}

const automation::MemberTable<TestComponentObject> &TestComponentObject::members() {
    using Self = TestComponentObject;
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("Knocker"))
            .property(
                "Caption", [](Self &s) { return s.Caption; },
                [](Self &s, const QString &c) { s.Caption = c; })
            .method("PauseComponent", [](Self &s) { ++s.pauses; })
            .method("ResumeComponent", [](Self &s) { ++s.resumes; })
            .method("Knock", [](Self &s, automation::Variant value) { return s.Knock(value); });
    return table;
}

const automation::MemberTable<PlainComponentObject> &PlainComponentObject::members() {
    static const auto table = automation::MemberTable<PlainComponentObject>(QStringLiteral("Plain"))
                                  .method("Answer", [](PlainComponentObject &) { return int16_t(42); });
    return table;
}

void RegisterTestComponents() {
    automation::ComponentRegistry::registerClass(kKnockerClass, [](QWidget *parent) {
        auto *widget = new QWidget(parent);
        widget->hide();
        // Each new Knocker replaces the one before, so LastKnocker answers for the newest only.
        lastKnocker = automation::makeRef<TestComponentObject>(widget);
        return automation::Component{automation::ObjectRef(lastKnocker), widget};
    });
    automation::ComponentRegistry::registerClass(kPlainClass, [](QWidget *parent) {
        auto *widget = new QWidget(parent);
        widget->hide();
        return automation::Component{automation::makeRef<PlainComponentObject>(), widget};
    });
}

void UnregisterTestComponents() {
    automation::ComponentRegistry::unregisterClass(kKnockerClass);
    automation::ComponentRegistry::unregisterClass(kPlainClass);
    // Without this the static reference would keep the last object alive after its class is gone
    // from the registry.
    lastKnocker.reset();
}

automation::Ref<TestComponentObject> LastKnocker() {
    return lastKnocker;
}
