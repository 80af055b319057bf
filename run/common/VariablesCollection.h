#pragma once

#include "common/ClassVariable.h"
#include "common/NamedVariableCollection.h"

// An ordered list of integer variables, each optionally under a key that
// ignores letter case.
class VariablesCollection final : public NamedVariableCollection<VariablesCollection, ClassVariable> {
public:
    static const automation::MemberTable<VariablesCollection> &members();
};
