#include "startup/VariantCollection.h"

using automation::Ref;
using automation::Variant;

ClassVariableVariant &VariantCollection::Add(const QString &Name, const Variant &Value, const QString &sKey) {
  auto member = automation::makeRef<ClassVariableVariant>();
  member->Name = Name;
  member->Value = Value.deref();
  return *m_list.add(member, sKey);
}

ClassVariableVariant &VariantCollection::Item(const Variant &vntIndexKey) { return *m_list.at(vntIndexKey); }

ClassVariableVariant &VariantCollection::Item(int position) { return *m_list.at(position); }

ClassVariableVariant &VariantCollection::Item(const QString &key) { return *m_list.atKey(key); }

int32_t VariantCollection::Count() const { return int32_t(m_list.count()); }

void VariantCollection::Remove(const Variant &vntIndexKey) { m_list.remove(vntIndexKey); }

void VariantCollection::Remove(int position) { m_list.removePosition(position); }

void VariantCollection::Remove(const QString &key) { m_list.removeKey(key); }

Ref<automation::Enumerator> VariantCollection::NewEnum() {
  return automation::makeRef<VariableStoreEnumerator<Ref<ClassVariableVariant>>>(
      automation::ObjectRef(this), m_list,
      [](const Ref<ClassVariableVariant> &member) { return Variant::fromObject(member); });
}

const automation::MemberTable<VariantCollection> &VariantCollection::members() {
  using C = VariantCollection;
  static const auto table =
      automation::MemberTable<C>(QStringLiteral("VariantCollection"))
          .method("Add",
                  [](C &c, const QString &Name, const Variant &Value, std::optional<QString> sKey) {
                    return Ref<ClassVariableVariant>(&c.Add(Name, Value, sKey.value_or(QString())));
                  })
          .method("Item",
                  [](C &c, const Variant &vntIndexKey) { return Ref<ClassVariableVariant>(&c.Item(vntIndexKey)); })
          .asDefault()
          .property("Count", [](C &c) { return c.Count(); })
          .method("Remove", [](C &c, const Variant &vntIndexKey) { c.Remove(vntIndexKey); })
          .method("NewEnum", [](C &c) { return c.NewEnum(); })
          .id(automation::DispIdNewEnum);
  return table;
}
