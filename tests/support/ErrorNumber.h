#pragma once

#include "automation/VbError.h"

#include <QString>

#include <functional>

// The number of the run-time error `action` raises, or 0 when it raises none;
// the error's description goes to `description` when one is asked for.
inline int errorOf(const std::function<void()> &action, QString *description = nullptr) {
    try {
        action();
    } catch (const automation::VbError &error) {
        if (description) *description = error.description();
        return error.number();
    }
    return 0;
}
