#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include <QHash>
#include <QString>

#include "automation/MemberTable.h"
#include "automation/SafeArray.h"
#include "automation/Variant.h"

// The Dictionary object that scripts create as "Scripting.Dictionary": items
// stored under keys, kept in the order they were added. Texts are keys as
// they are spelt, or without letter case once CompareMode is text; numbers
// of any subtype (dates too) are one key per value, so 1 and 1.0 meet while
// "1" stays apart; objects are keys by identity.
namespace vbscript::builtins {

class Dictionary : public automation::Scriptable<Dictionary> {
public:
    static const automation::MemberTable<Dictionary> &members();
    automation::Ref<automation::Enumerator> newEnum() override;

    void add(const automation::Variant &key, const automation::Variant &item);
    // Reading a key that is not there adds it with an Empty item.
    automation::Variant item(const automation::Variant &key);
    void setItem(const automation::Variant &key, const automation::Variant &item);
    void rename(const automation::Variant &key, const automation::Variant &newKey);
    bool exists(const automation::Variant &key) const;
    void remove(const automation::Variant &key);
    void removeAll();
    std::int32_t count() const { return std::int32_t(entries_.size()); }
    automation::SafeArray keys() const;
    automation::SafeArray items() const;
    std::int32_t compareMode() const { return compareMode_; }
    void setCompareMode(std::int32_t mode);
    // The bucket number the key falls in (0 to 1200), as scripts that spread
    // keys themselves read it.
    std::int32_t hashVal(const automation::Variant &key) const;

    // Each key with its item, in order (what the engine's memory budget counts).
    template <typename Visit>
    void forEachEntry(Visit visit) const {
        for (const Entry &entry : entries_)
            visit(entry.key, entry.item);
    }

private:
    struct Entry {
        automation::Variant key;
        automation::Variant item;
    };
    using Entries = std::list<Entry>;

    // The keys or the items, in order.
    std::vector<automation::Variant> column(automation::Variant Entry::*part) const;

    // Binary (0) and the engine's own setting (-1) compare texts by code.
    bool textKeys() const { return compareMode_ > 0; }
    // What makes two keys the same key, as one text.
    QString identity(const automation::Variant &key) const;
    Entries::iterator find(const automation::Variant &key);
    Entries::iterator append(QString identity, const automation::Variant &key,
                             const automation::Variant &item);

    Entries entries_;
    QHash<QString, Entries::iterator> index_;
    std::int32_t compareMode_ = 0;
};

} // namespace vbscript::builtins
