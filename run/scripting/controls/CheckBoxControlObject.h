#pragma once

#include "scripting/ControlObjects.h"

// A check box as scripts reach it: Value (its default member: 0 unchecked,
// 1 checked, 2 grayed), Caption and Alignment, over the common members.
class CheckBoxControlObject final : public automation::Scriptable<CheckBoxControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<CheckBoxControlObject> &members();
};
