#pragma once

#include "scripting/ControlObjects.h"

// The toolkit's picturebox control as scripts see it (forms::PictureBox).
class PictureBoxControlObject final : public automation::Scriptable<PictureBoxControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<PictureBoxControlObject> &members();
};
