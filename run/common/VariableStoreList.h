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
        if (!key.isEmpty() && byKey_.contains(folded))
            throw automation::VbError(automation::errc::kDuplicateKey);
        entries_.push_back(Entry{std::move(value), key.isEmpty() ? QString() : folded, nextSerial_++});
        if (!key.isEmpty()) byKey_.insert(folded, entries_.back().serial);
        return entries_.back().value;
    }

    qsizetype count() const { return qsizetype(entries_.size()); }

    // Position from 1.
    T &at(qsizetype position) { return entries_[indexOfPosition(position)].value; }
    const T &at(qsizetype position) const { return entries_[indexOfPosition(position)].value; }
    T &atKey(const QString &key) { return entries_[indexOfKey(key)].value; }
    const T &atKey(const QString &key) const { return entries_[indexOfKey(key)].value; }

    // A text is a key, anything else a position.
    T &at(const automation::Variant &indexOrKey) { return entries_[indexOf(indexOrKey)].value; }

    void removePosition(qsizetype position) { removeIndex(indexOfPosition(position)); }
    void removeKey(const QString &key) { removeIndex(indexOfKey(key)); }
    void remove(const automation::Variant &indexOrKey) { removeIndex(indexOf(indexOrKey)); }

    const std::vector<Entry> &entries() const { return entries_; }

private:
    std::size_t indexOfPosition(qsizetype position) const {
        if (position < 1 || position > count())
            throw automation::VbError(automation::errc::kSubscriptOutOfRange);
        return std::size_t(position - 1);
    }

    std::size_t indexOfKey(const QString &key) const {
        auto it = byKey_.constFind(key.toCaseFolded());
        if (key.isEmpty() || it == byKey_.constEnd())
            throw automation::VbError(automation::errc::kInvalidProcedureCall);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].serial == *it) return i;
        throw automation::VbError(automation::errc::kInvalidProcedureCall);
    }

    std::size_t indexOf(const automation::Variant &indexOrKey) const {
        if (indexOrKey.isString()) return indexOfKey(indexOrKey.stringValue());
        return indexOfPosition(indexOrKey.toInt32());
    }

    void removeIndex(std::size_t index) {
        if (!entries_[index].key.isEmpty()) byKey_.remove(entries_[index].key);
        entries_.erase(entries_.begin() + qsizetype(index));
    }

    std::vector<Entry> entries_;
    QHash<QString, quint64> byKey_; // key -> serial of its entry
    quint64 nextSerial_ = 1;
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
        : owner_(std::move(owner)), list_(list), toVariant_(toVariant) {}

    bool next(automation::Variant &item) override {
        const auto &entries = list_.entries();
        std::size_t index = 0;
        if (lastSerial_ != 0) {
            index = lastIndex_; // where the next entry moved when the last one went
            if (lastIndex_ < entries.size() && entries[lastIndex_].serial == lastSerial_) {
                index = lastIndex_ + 1;
            } else {
                for (std::size_t i = 0; i < entries.size(); ++i)
                    if (entries[i].serial == lastSerial_) index = i + 1;
            }
        }
        if (index >= entries.size()) {
            lastIndex_ = entries.size();
            return false;
        }
        lastIndex_ = index;
        lastSerial_ = entries[index].serial;
        item = toVariant_(entries[index].value);
        return true;
    }

private:
    automation::ObjectRef owner_;
    const VariableStoreList<T> &list_;
    ToVariant toVariant_;
    std::size_t lastIndex_ = 0;
    quint64 lastSerial_ = 0;
};

// The script members every variable store list ends with, after its own Add
// and Item: Count, Remove and NewEnum (what For Each asks for).
template <class C>
void addCountRemoveNewEnum(automation::MemberTable<C> &table) {
    table.property("Count", [](C &c) { return c.Count(); })
        .method("Remove", [](C &c, const automation::Variant &vntIndexKey) { c.Remove(vntIndexKey); })
        .method("NewEnum", [](C &c) { return c.NewEnum(); })
        .id(automation::kDispIdNewEnum);
}
