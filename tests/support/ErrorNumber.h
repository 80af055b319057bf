#pragma once

#include "automation/VbError.h"

#include <functional>

// The number of the script error f raises, or 0 when it raises none.
inline int errorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const automation::VbError &e) {
        return e.number();
    }
    return 0;
}
