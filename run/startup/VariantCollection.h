#pragma once

#include "startup/ClassVariableVariant.h"
#include "startup/NamedVariableCollection.h"

// An ordered list of variant variables; as VariablesCollection, but Value
// holds any script value.
class VariantCollection final : public NamedVariableCollection<VariantCollection, ClassVariableVariant> {
public:
  static const automation::MemberTable<VariantCollection> &members();
};
