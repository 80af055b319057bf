#pragma once

#include "automation/VbError.h"
#include "scripting/controls/ControlMembers.h"

// Checks shared by the script objects of the toolkit's controls (style
// values: controls::checkedStyle).

// `value` when it lies in first..last; 380 "Invalid property value" otherwise.
inline int InRange(int value, int first, int last) {
    if (value < first || value > last) throw automation::VbError(automation::errc::kInvalidPropertyValue);
    return value;
}

// A property fixed when the game window was made: reading works, setting it
// fails with 382 "Set not supported at runtime".
[[noreturn]] inline void ThrowSetAtRuntime() {
    throw automation::VbError(automation::errc::kSetNotSupportedAtRuntime);
}

// The members every windowed control of these kinds has: BackColor,
// ForeColor, the font, TabIndex, SetFocus, TabStop and hWnd.
template <class Widget, class K>
automation::MemberTable<K> &AddWindowedMembers(automation::MemberTable<K> &table) {
    controls::addColorMembers<Widget>(table);
    controls::addFontMembers(table);
    controls::addTabIndex(table);
    controls::addFocusMembers(table);
    return controls::addWindowHandle(table);
}
