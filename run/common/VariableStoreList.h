#pragma once

#include "automation/ListEnumerator.h"
#include "automation/MemberTable.h"
#include "automation/VbError.h"

#include <QHash>
#include <QString>

#include <vector>

// The ordered list behind the variable store collections: entries at
// positions 1 to count() in insertion order, each optionally under a key that
// ignores letter case. Failures are raised as the runtime's Collection raises
// them (a duplicate key 457, a missing key 5, a position out of range 9) and
// leave the list unchanged.
template <class T>
class VariableStoreList {
public:
    struct Entry {
        T value;
        QString key; // case-folded; empty for an entry without a key
        quint64 serial;
    };

    T &add(T value, const QString &key) {
        const QString folded = key.toCaseFolded();
        if (!key.isEmpty() && m_byKey.contains(folded))
            throw automation::VbError(automation::errc::DuplicateKey);
        m_entries.push_back(Entry{std::move(value), key.isEmpty() ? QString() : folded, m_nextSerial++});
        if (!key.isEmpty()) m_byKey.insert(folded, m_entries.back().serial);
        return m_entries.back().value;
    }

    qsizetype count() const { return qsizetype(m_entries.size()); }

    // Position from 1.
    T &at(qsizetype position) { return m_entries[indexOfPosition(position)].value; }
    const T &at(qsizetype position) const { return m_entries[indexOfPosition(position)].value; }
    T &atKey(const QString &key) { return m_entries[indexOfKey(key)].value; }
    const T &atKey(const QString &key) const { return m_entries[indexOfKey(key)].value; }

    // A text is a key, anything else a position.
    T &at(const automation::Variant &indexOrKey) { return m_entries[indexOf(indexOrKey)].value; }

    void removePosition(qsizetype position) { removeIndex(indexOfPosition(position)); }
    void removeKey(const QString &key) { removeIndex(indexOfKey(key)); }
    void remove(const automation::Variant &indexOrKey) { removeIndex(indexOf(indexOrKey)); }

    const std::vector<Entry> &entries() const { return m_entries; }

private:
    std::size_t indexOfPosition(qsizetype position) const {
        if (position < 1 || position > count())
            throw automation::VbError(automation::errc::SubscriptOutOfRange);
        return std::size_t(position - 1);
    }

    std::size_t indexOfKey(const QString &key) const {
        auto it = m_byKey.constFind(key.toCaseFolded());
        if (key.isEmpty() || it == m_byKey.constEnd())
            throw automation::VbError(automation::errc::InvalidProcedureCall);
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].serial == *it) return i;
        throw automation::VbError(automation::errc::InvalidProcedureCall);
    }

    std::size_t indexOf(const automation::Variant &indexOrKey) const {
        if (indexOrKey.isString()) return indexOfKey(indexOrKey.stringValue());
        return indexOfPosition(indexOrKey.toInt32());
    }

    void removeIndex(std::size_t index) {
        if (!m_entries[index].key.isEmpty()) m_byKey.remove(m_entries[index].key);
        m_entries.erase(m_entries.begin() + qsizetype(index));
    }

    std::vector<Entry> m_entries;
    QHash<QString, quint64> m_byKey; // key -> serial of its entry
    quint64 m_nextSerial = 1;
};

// For Each over a VariableStoreList that may change meanwhile: after the
// entry it yielded last is removed, it goes on with the entry that moved into
// its place, so removing the current entry inside the loop skips nothing.
// It keeps the collection that owns the list alive.
template <class T>
class VariableStoreEnumerator final : public automation::Enumerator {
public:
    using ToVariant = automation::Variant (*)(const T &);

    VariableStoreEnumerator(automation::ObjectRef owner, const VariableStoreList<T> &list,
                            ToVariant toVariant)
        : m_owner(std::move(owner)), m_list(list), m_toVariant(toVariant) {}

    bool next(automation::Variant &item) override {
        const auto &entries = m_list.entries();
        std::size_t index = 0;
        if (m_lastSerial != 0) {
            index = m_lastIndex; // where the next entry moved when the last one went
            if (m_lastIndex < entries.size() && entries[m_lastIndex].serial == m_lastSerial) {
                index = m_lastIndex + 1;
            } else {
                for (std::size_t i = 0; i < entries.size(); ++i)
                    if (entries[i].serial == m_lastSerial) index = i + 1;
            }
        }
        if (index >= entries.size()) {
            m_lastIndex = entries.size();
            return false;
        }
        m_lastIndex = index;
        m_lastSerial = entries[index].serial;
        item = m_toVariant(entries[index].value);
        return true;
    }

private:
    automation::ObjectRef m_owner;
    const VariableStoreList<T> &m_list;
    ToVariant m_toVariant;
    std::size_t m_lastIndex = 0;
    quint64 m_lastSerial = 0;
};

// The script members every variable store list ends with, after its own Add
// and Item: Count, Remove and NewEnum (what For Each asks for).
template <class C>
void addCountRemoveNewEnum(automation::MemberTable<C> &table) {
    table.property("Count", [](C &c) { return c.Count(); })
        .method("Remove", [](C &c, const automation::Variant &vntIndexKey) { c.Remove(vntIndexKey); })
        .method("NewEnum", [](C &c) { return c.NewEnum(); })
        .id(automation::DispIdNewEnum);
}
