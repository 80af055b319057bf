#pragma once

namespace forms {

// The display's show-pointer counter: the mouse pointer is shown while the
// count is 0 or more. Each call raises (show) or lowers (hide) it by one and
// returns the new count; hiding twice needs showing twice.
int showPointer(bool show);

// Lowers the counter for as long as it lives, so the pointer comes back
// however the scope is left.
class HiddenPointerScope {
public:
    HiddenPointerScope() { showPointer(false); }
    ~HiddenPointerScope() { showPointer(true); }
    HiddenPointerScope(const HiddenPointerScope &) = delete;
    HiddenPointerScope &operator=(const HiddenPointerScope &) = delete;
};

} // namespace forms
