#pragma once

#include "scripting/ControlObjects.h"

// The toolkit's label control as scripts see it (forms::LabelControl).
class LabelControlObject final : public automation::Scriptable<LabelControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<LabelControlObject> &members();
};
