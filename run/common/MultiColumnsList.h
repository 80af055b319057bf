#pragma once

#include "common/VariableStoreList.h"

#include <vector>

// An ordered list of rows without keys. A row holds exactly the values given
// to one Add, in order, as an array whose positions run from 1 (a script
// reads column 2 of row 1 as list.Item(1)(2)); rows may differ in length.
class MultiColumnsList final : public automation::Scriptable<MultiColumnsList> {
public:
    using Row = automation::SafeArray;

    const Row &Add(std::vector<automation::Variant> Args);
    // Position from 1 (9 out of range); a text finds no row (5), since rows
    // have no keys.
    const Row &Item(const automation::Variant &vntIndexKey);
    const Row &Item(int position);
    int32_t Count() const;
    void Remove(const automation::Variant &vntIndexKey);
    void Remove(int position);
    automation::Ref<automation::Enumerator> NewEnum();

    static const automation::MemberTable<MultiColumnsList> &members();

private:
    VariableStoreList<Row> list_;
};
