#pragma once

#include "automation/MemberTable.h"

#include <QString>

// One named variable of any script value. Assigning Value stores a copy; an
// object is kept as a reference to the same object.
class ClassVariableVariant final : public automation::Scriptable<ClassVariableVariant> {
public:
    QString Name;
    automation::Variant Value;

    static const automation::MemberTable<ClassVariableVariant> &members();
};
