#pragma once

#include "common/VariableStoreList.h"

#include <optional>
#include <type_traits>

// The body shared by the collections of named variables: an ordered list of
// Member objects (each with a Name and a Value), each optionally under a key
// that ignores letter case. Item hands out the stored member itself, so
// changing it changes the variable. Failures are raised to the caller
// (duplicate key 457, missing key 5, position out of range 9) and change
// nothing. Self is the collection class, which names itself to scripts.
template <class Self, class Member>
class NamedVariableCollection : public automation::Scriptable<Self> {
public:
    using ValueType = decltype(Member::Value);
    // A script value is passed by reference, a number by copy.
    using ValueArg =
        std::conditional_t<std::is_same_v<ValueType, automation::Variant>, const ValueType &, ValueType>;

    // Stored under sKey unless it is empty.
    Member &Add(const QString &Name, ValueArg Value, const QString &sKey = {}) {
        auto member = automation::makeRef<Member>();
        member->Name = Name;
        if constexpr (std::is_same_v<ValueType, automation::Variant>)
            member->Value = Value.deref(); // a copy of what a by-reference argument points at
        else
            member->Value = Value;
        return *list_.add(member, sKey);
    }
    // A text is a key, anything else a position from 1.
    Member &Item(const automation::Variant &vntIndexKey) { return *list_.at(vntIndexKey); }
    Member &Item(int position) { return *list_.at(position); }
    Member &Item(const QString &key) { return *list_.atKey(key); }
    int32_t Count() const { return int32_t(list_.count()); }
    void Remove(const automation::Variant &vntIndexKey) { list_.remove(vntIndexKey); }
    void Remove(int position) { list_.removePosition(position); }
    void Remove(const QString &key) { list_.removeKey(key); }
    // Members in list order; stays valid when entries are removed meanwhile.
    automation::Ref<automation::Enumerator> NewEnum() {
        return automation::makeRef<VariableStoreEnumerator<automation::Ref<Member>>>(
            automation::ObjectRef(this), list_,
            [](const automation::Ref<Member> &member) { return automation::Variant::fromObject(member); });
    }

protected:
    // The script members, shown under typeName.
    static automation::MemberTable<Self> makeMembers(const QString &typeName) {
        using automation::Ref;
        using automation::Variant;
        automation::MemberTable<Self> table(typeName);
        table
            .method("Add",
                    [](Self &c, const QString &Name, ValueArg Value, std::optional<QString> sKey) {
                        return Ref<Member>(&c.Add(Name, Value, sKey.value_or(QString())));
                    })
            .method("Item",
                    [](Self &c, const Variant &vntIndexKey) { return Ref<Member>(&c.Item(vntIndexKey)); })
            .asDefault();
        addCountRemoveNewEnum(table);
        return table;
    }

private:
    VariableStoreList<automation::Ref<Member>> list_;
};
