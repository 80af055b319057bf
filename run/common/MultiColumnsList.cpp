/*
 * Keeps rows of values for C++ code and scripts alike. Add packs its arguments into one array and
 * stores it in list_; lookup, removal and enumeration are passed straight to that store, and the
 * script table calls the same methods.
 */
#include "common/MultiColumnsList.h"

using automation::Variant;

const MultiColumnsList::Row &MultiColumnsList::Add(std::vector<Variant> Args) {
    // An argument may refer to a script variable; storing the value behind it keeps a later
    // assignment to that variable from changing the row.
    for (Variant &value : Args)
        value = Variant(value.deref());
    return list_.add(Row::fromList(std::move(Args), 1), QString());
}

const MultiColumnsList::Row &MultiColumnsList::Item(const Variant &vntIndexKey) {
    return list_.at(vntIndexKey);
}

const MultiColumnsList::Row &MultiColumnsList::Item(int position) {
    return list_.at(position);
}

int32_t MultiColumnsList::Count() const {
    return int32_t(list_.count());
}

void MultiColumnsList::Remove(const Variant &vntIndexKey) {
    list_.remove(vntIndexKey);
}

void MultiColumnsList::Remove(int position) {
    list_.removePosition(position);
}

// The enumerator also receives a reference to this object, so the collection stays alive while a
// loop still walks its list_.
automation::Ref<automation::Enumerator> MultiColumnsList::NewEnum() {
    return automation::makeRef<VariableStoreEnumerator<Row>>(
        automation::ObjectRef(this), list_, [](const Row &row) { return Variant::fromArray(row); });
}

const automation::MemberTable<MultiColumnsList> &MultiColumnsList::members() {
    using C = MultiColumnsList;
    // Built on the first call and shared by all instances afterwards; Item is the default member,
    // so list(1) means list.Item(1).
    static const auto table = [] {
        automation::MemberTable<C> built(QStringLiteral("MultiColumnsList"));
        built
            .method("Add",
                    [](C &c, std::span<Variant> Args) {
                        // Add overwrites and moves from its vector, so it gets a copy of the
                        // script's argument span.
                        return c.Add(std::vector<Variant>(Args.begin(), Args.end()));
                    })
            .method("Item", [](C &c, const Variant &vntIndexKey) { return c.Item(vntIndexKey); })
            .asDefault();
        addCountRemoveNewEnum(built);
        return built;
    }();
    return table;
}
