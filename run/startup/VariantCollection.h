#pragma once

#include "startup/ClassVariableVariant.h"
#include "startup/VariableStoreList.h"

// An ordered list of variant variables; as VariablesCollection, but Value
// holds any script value.
class VariantCollection final : public automation::Scriptable<VariantCollection> {
public:
  ClassVariableVariant &Add(const QString &Name, const automation::Variant &Value, const QString &sKey = {});
  ClassVariableVariant &Item(const automation::Variant &vntIndexKey);
  ClassVariableVariant &Item(int position);
  ClassVariableVariant &Item(const QString &key);
  int32_t Count() const;
  void Remove(const automation::Variant &vntIndexKey);
  void Remove(int position);
  void Remove(const QString &key);
  automation::Ref<automation::Enumerator> NewEnum();

  static const automation::MemberTable<VariantCollection> &members();

private:
  VariableStoreList<automation::Ref<ClassVariableVariant>> m_list;
};
