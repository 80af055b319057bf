#pragma once

#include "automation/Object.h"
#include "automation/Variant.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace vbscript {

// Adds up the memory that a set of values holds, through arrays, class
// instances and dictionaries: a text, an array or an object that several
// values share is counted once, and reference cycles end. Objects of the
// host count nothing: they are not the script's. Walks with a list of its
// own, so a long chain of instances does not deepen the stack.
class HeldMemory {
public:
    void add(const automation::Variant &value);
    // The bytes held by everything added, and what it refers to.
    int64_t total();

private:
    void addText(const QString &text);
    void addArray(const automation::SafeArray &array);
    void addObject(automation::Object *object);

    int64_t bytes_ = 0;
    std::unordered_set<const void *> seen_;
    std::vector<const automation::SafeArray *> arrays_;
    std::vector<automation::Object *> objects_;
};

} // namespace vbscript
