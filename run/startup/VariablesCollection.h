#pragma once

#include "startup/ClassVariable.h"
#include "startup/VariableStoreList.h"

// An ordered list of integer variables, each optionally under a key that
// ignores letter case. Item hands out the stored member itself, so changing
// it changes the variable. Failures are raised to the caller (duplicate key
// 457, missing key 5, position out of range 9) and change nothing.
class VariablesCollection final : public automation::Scriptable<VariablesCollection> {
public:
  // Stored under sKey unless it is empty.
  ClassVariable &Add(const QString &Name, int16_t Value, const QString &sKey = {});
  // A text is a key, anything else a position from 1.
  ClassVariable &Item(const automation::Variant &vntIndexKey);
  ClassVariable &Item(int position);
  ClassVariable &Item(const QString &key);
  int32_t Count() const;
  void Remove(const automation::Variant &vntIndexKey);
  void Remove(int position);
  void Remove(const QString &key);
  // Members in list order; stays valid when entries are removed meanwhile.
  automation::Ref<automation::Enumerator> NewEnum();

  static const automation::MemberTable<VariablesCollection> &members();

private:
  VariableStoreList<automation::Ref<ClassVariable>> m_list;
};
