#include "startup/VariablesCollection.h"

using automation::Ref;
using automation::Variant;

ClassVariable &VariablesCollection::Add(const QString &Name, int16_t Value, const QString &sKey) {
  auto member = automation::makeRef<ClassVariable>();
  member->Name = Name;
  member->Value = Value;
  return *m_list.add(member, sKey);
}

ClassVariable &VariablesCollection::Item(const Variant &vntIndexKey) { return *m_list.at(vntIndexKey); }

ClassVariable &VariablesCollection::Item(int position) { return *m_list.at(position); }

ClassVariable &VariablesCollection::Item(const QString &key) { return *m_list.atKey(key); }

int32_t VariablesCollection::Count() const { return int32_t(m_list.count()); }

void VariablesCollection::Remove(const Variant &vntIndexKey) { m_list.remove(vntIndexKey); }

void VariablesCollection::Remove(int position) { m_list.removePosition(position); }

void VariablesCollection::Remove(const QString &key) { m_list.removeKey(key); }

Ref<automation::Enumerator> VariablesCollection::NewEnum() {
  return automation::makeRef<VariableStoreEnumerator<Ref<ClassVariable>>>(
      automation::ObjectRef(this), m_list, [](const Ref<ClassVariable> &member) { return Variant::fromObject(member); });
}

const automation::MemberTable<VariablesCollection> &VariablesCollection::members() {
  using C = VariablesCollection;
  static const auto table =
      automation::MemberTable<C>(QStringLiteral("VariablesCollection"))
          .method("Add",
                  [](C &c, const QString &Name, int16_t Value, std::optional<QString> sKey) {
                    return Ref<ClassVariable>(&c.Add(Name, Value, sKey.value_or(QString())));
                  })
          .method("Item", [](C &c, const Variant &vntIndexKey) { return Ref<ClassVariable>(&c.Item(vntIndexKey)); })
          .asDefault()
          .property("Count", [](C &c) { return c.Count(); })
          .method("Remove", [](C &c, const Variant &vntIndexKey) { c.Remove(vntIndexKey); })
          .method("NewEnum", [](C &c) { return c.NewEnum(); })
          .id(automation::DispIdNewEnum);
  return table;
}
