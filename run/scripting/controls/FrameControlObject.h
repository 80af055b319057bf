#pragma once

#include "scripting/ControlObjects.h"

// The toolkit's frame control as scripts see it (forms::FrameControl).
class FrameControlObject final : public automation::Scriptable<FrameControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<FrameControlObject> &members();
};
