#pragma once

#include "scripting/ControlObjects.h"

// The toolkit's timer control as scripts see it (forms::Timer).
class TimerControlObject final : public automation::Scriptable<TimerControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<TimerControlObject> &members();
};
