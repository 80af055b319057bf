#pragma once

#include "scripting/ControlObjects.h"

// A text box as scripts reach it: Text (its default member), the selection
// (SelStart, SelLength, SelText, in characters), MaxLength, Locked,
// PasswordChar, Alignment and MultiLine, over the common members of every
// control.
class TextBoxControlObject final : public automation::Scriptable<TextBoxControlObject, ControlObject> {
public:
    using Scriptable::Scriptable;
    static const automation::MemberTable<TextBoxControlObject> &members();
};
