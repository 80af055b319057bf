#pragma once

#include "automation/Events.h"
#include "automation/MemberTable.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// A small control of the tests' own for hosting as a run-time component:
// a widget with a Caption, counters of the pause and resume calls, and a
// Knock member that raises the event "Knock" with the parameter "Value" and
// answers what the handlers left in it.
class TestComponentObject final : public automation::Scriptable<TestComponentObject>,
                                  public automation::EventSource {
public:
    explicit TestComponentObject(QWidget *widget) : widget(widget) {}

    // Raises "Knock" with Value and returns the value read back.
    automation::Variant Knock(const automation::Variant &value);

    QPointer<QWidget> widget;
    QString Caption;
    int pauses = 0;
    int resumes = 0;

    static const automation::MemberTable<TestComponentObject> &members();
};

// The same without PauseComponent and ResumeComponent.
class PlainComponentObject final : public automation::Scriptable<PlainComponentObject> {
public:
    static const automation::MemberTable<PlainComponentObject> &members();
};

// Registers "TestLib.Knocker" (TestComponentObject) and "TestLib.Plain"
// with the component registry; the objects made last are kept.
void RegisterTestComponents();
void UnregisterTestComponents();
automation::Ref<TestComponentObject> LastKnocker();

inline const QString kKnockerClass = QStringLiteral("TestLib.Knocker");
inline const QString kPlainClass = QStringLiteral("TestLib.Plain");
