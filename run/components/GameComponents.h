#pragma once

#include "automation/Events.h"
#include "automation/Object.h"

#include <QString>

#include <memory>
#include <vector>

class Game;
class MultiColumnsList;
class ComponentWithEventsClass;

// The run-time components of the game window: controls that scripts add by
// programmatic identifier under a name of their own, inside the game area.
// Each has a row in the window's ComponentsList (name in lower case, sink
// index, the two transition flags) and an event sink in ComponentSinks,
// whose events reach the event engine's procedure "<name>_<event>".
// Components stay when frames change; a new game or the window's unload
// removes them all.
class GameComponents {
public:
    explicit GameComponents(Game &game);
    ~GameComponents();

    void AddAdditionalComponent(const QString &sProgID, const QString &sComponentName,
                                bool bAppearDuringTransitions, bool bDisappearBeforeAlphablending);
    automation::ObjectRef GetComponentRef(const QString &sComponentName);
    void RemoveAdditionalComponent(const QString &sComponentName);
    void ResetComponents();
    bool DoesProgIDExist(const QString &sProgID) const;
    void PauseComponents();
    void ResumeComponents();
    void BuildAllEventsList();

    // Rows (component name, event name), both lower case.
    MultiColumnsList &AllEventsList() { return *allEventsList_; }

private:
    using Sink = std::shared_ptr<ComponentWithEventsClass>;

    void Component_ObjectEvent(ComponentWithEventsClass &sink, const QString &eventName,
                               const automation::Ref<automation::EventParameters> &parameters);
    // Calls a member of every component's control without arguments, every
    // failure ignored.
    void CallOnEveryComponent(const QString &member);
    // The sink a row of ComponentsList names, or none.
    Sink SinkOfRow(int row);

    Game &game_;
    // Element 0 is never used; a removed component's element stays empty.
    std::vector<Sink> ComponentSinks;
    automation::Ref<MultiColumnsList> allEventsList_;
};
