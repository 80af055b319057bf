#pragma once

#include "common/ClassVariableVariant.h"
#include "common/NamedVariableCollection.h"

// An ordered list of variant variables; as VariablesCollection, but Value
// holds any script value.
class VariantCollection final : public NamedVariableCollection<VariantCollection, ClassVariableVariant> {
public:
    static const automation::MemberTable<VariantCollection> &members();
};
