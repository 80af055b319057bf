#pragma once

#include "scripting/ControlObjects.h"

// The toolkit's image control as scripts see it (forms::ImageControl).
class ImageControlObject final : public automation::Scriptable<ImageControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<ImageControlObject> &members();
};
