/*
 * Implements the script's Dictionary object: entries_ keeps keys and items in the order they were
 * added, and index_ maps a text made from a key to its place in that list. Lookups build that text
 * with identity() and consult the index, while listing walks the entries. The two containers must
 * change together. The index holds iterators into entries_, so that container must keep them valid
 * when other entries are inserted or erased.
 */
#include "vbscript/builtins/Dictionary.h"

#include "vbscript/MemoryBudget.h"

#include <bit>
#include <cmath>
#include <limits>

#include "automation/ListEnumerator.h"
#include "automation/VbError.h"

namespace vbscript::builtins {

using automation::Variant;
using automation::VarType;
using automation::VbError;

namespace {

// Keys fall into this many buckets; HashVal gives the bucket.
constexpr std::uint32_t kHashBuckets = 1201;

// Dates and Booleans count as numbers, so such keys match by value whatever their type: True,
// which converts to -1, finds the entry stored under -1.
bool isNumberKey(const Variant &key) {
    const VarType type = key.type();
    return key.isNumber() || type == VarType::Date || type == VarType::Boolean;
}

// A number key's value; 0 and -0 are one key.
double numberKeyValue(const Variant &key) {
    const double value = key.toDouble();
    return value == 0 ? 0.0 : value;
}

// Numbers are hashed by the bits of their value as a Single; a number past
// the Single's range falls in bucket 0.
std::uint32_t numberHash(double value) {
    // Converting a finite double beyond the range of float is undefined in C++, so this test must
    // come before the cast.
    if (std::abs(value) > std::numeric_limits<float>::max()) return 0;
    return std::bit_cast<std::uint32_t>(float(value));
}

} // namespace

const automation::MemberTable<Dictionary> &Dictionary::members() {
    static const auto table =
        automation::MemberTable<Dictionary>(QStringLiteral("Dictionary"))
            .property(QStringLiteral("Item"), &Dictionary::item, &Dictionary::setItem)
            .asDefault()
            .method(QStringLiteral("Add"), &Dictionary::add)
            .property(QStringLiteral("Count"), [](const Dictionary &self) { return self.count(); })
            .method(QStringLiteral("Exists"), &Dictionary::exists)
            .method(QStringLiteral("Items"), [](const Dictionary &self) { return self.items(); })
            .method(QStringLiteral("Keys"), [](const Dictionary &self) { return self.keys(); })
            .method(QStringLiteral("Remove"), &Dictionary::remove)
            .method(QStringLiteral("RemoveAll"), [](Dictionary &self) { self.removeAll(); })
            .property(
                QStringLiteral("CompareMode"), [](const Dictionary &self) { return self.compareMode(); },
                &Dictionary::setCompareMode)
            .method(QStringLiteral("HashVal"), &Dictionary::hashVal)
            // Key only renames: it cannot be read.
            .property(
                QStringLiteral("Key"),
                [](Dictionary &, const Variant &) -> Variant {
                    throw VbError(automation::errc::kMemberNotSupported);
                },
                &Dictionary::rename);
    return table;
}

automation::Ref<automation::Enumerator> Dictionary::newEnum() {
    // The enumerator is given a list of the keys built now, so a loop can add or remove entries
    // without disturbing the walk.
    return automation::makeRef<automation::ListEnumerator>(column(&Entry::key));
}

std::vector<Variant> Dictionary::column(Variant Entry::*part) const {
    std::vector<Variant> values;
    values.reserve(entries_.size());
    for (const Entry &entry : entries_)
        values.push_back(entry.*part);
    return values;
}

// The leading letter keeps kinds apart: text "1" becomes s1 and number 1 becomes
// n3ff0000000000000, the bits of the double in hex. Objects match by the address of their
// referent, not by content.
QString Dictionary::identity(const Variant &key) const {
    if (key.isString()) {
        const QString &text = key.stringValue();
        return QLatin1Char('s') + (textKeys() ? text.toCaseFolded() : text);
    }
    if (isNumberKey(key))
        return QLatin1Char('n') + QString::number(std::bit_cast<quint64>(numberKeyValue(key)), 16);
    if (key.isObject()) {
        automation::Object *object = key.objectValue().get();
        return QLatin1Char('o') + QString::number(quintptr(object ? object->referent() : nullptr), 16);
    }
    if (key.isEmpty()) return QStringLiteral("e");
    if (key.isNull()) return QStringLiteral("z");
    throw VbError(automation::errc::kTypeMismatch); // arrays
}

Dictionary::Entries::iterator Dictionary::find(const Variant &key) {
    return index_.value(identity(key), entries_.end());
}

Dictionary::Entries::iterator Dictionary::append(QString identity, const Variant &key, const Variant &item) {
    // Charged before either container changes, so a charge that throws leaves list and index in
    // step. The caller must already know the identity is absent.
    chargeRunning(kDictionaryEntryBytes + textBytes(identity.size()));
    const auto added = entries_.insert(entries_.end(), Entry{key, item});
    index_.insert(std::move(identity), added);
    return added;
}

void Dictionary::add(const Variant &key, const Variant &item) {
    QString id = identity(key);
    if (index_.contains(id)) throw VbError(automation::errc::kDuplicateKey);
    append(std::move(id), key, item);
}

Variant Dictionary::item(const Variant &key) {
    QString id = identity(key);
    const auto found = index_.constFind(id);
    if (found != index_.constEnd()) return (*found)->item;
    // Reading an absent key adds it with an Empty item, so a mere read can raise Count; exists()
    // tests without adding.
    append(std::move(id), key, Variant());
    return {};
}

// Replacing an item leaves the stored key and its place in the order as they were.
void Dictionary::setItem(const Variant &key, const Variant &item) {
    QString id = identity(key);
    const auto found = index_.constFind(id);
    if (found != index_.constEnd())
        (*found)->item = item;
    else
        append(std::move(id), key, item);
}

// The renamed entry moves to the end of the order, as if it had been removed
// and added again.
void Dictionary::rename(const Variant &key, const Variant &newKey) {
    const QString oldId = identity(key);
    const auto found = index_.constFind(oldId);
    if (found == index_.constEnd()) throw VbError(automation::errc::kElementNotFound);
    QString newId = identity(newKey);
    // A new key with the same identity is let through, so under text comparison "a" can be renamed
    // to "A".
    if (newId != oldId && index_.contains(newId)) throw VbError(automation::errc::kDuplicateKey);
    // Released last: freeing the old key may run a script's Class_Terminate.
    const Entry renamed = **found;
    // The list entry goes first because found points into the index, and removing from the index
    // would invalidate it.
    entries_.erase(*found);
    index_.remove(oldId);
    append(std::move(newId), newKey, renamed.item);
}

bool Dictionary::exists(const Variant &key) const {
    return index_.contains(identity(key));
}

void Dictionary::remove(const Variant &key) {
    const QString id = identity(key);
    const auto found = index_.constFind(id);
    if (found == index_.constEnd()) throw VbError(automation::errc::kElementNotFound);
    // Released last: freeing an item may run a script's Class_Terminate.
    const Entry removed = **found;
    entries_.erase(*found);
    index_.remove(id);
}

void Dictionary::removeAll() {
    // Both containers are emptied before the old entries are freed at the end of the scope, so a
    // Class_Terminate that runs then sees an empty dictionary.
    Entries removed;
    removed.swap(entries_);
    index_.clear();
}

automation::SafeArray Dictionary::keys() const {
    return automation::SafeArray::fromList(column(&Entry::key));
}

automation::SafeArray Dictionary::items() const {
    return automation::SafeArray::fromList(column(&Entry::item));
}

void Dictionary::setCompareMode(std::int32_t mode) {
    // Keys already stored were matched under the old mode.
    if (!entries_.empty()) throw VbError(automation::errc::kInvalidProcedureCall);
    compareMode_ = mode;
}

// Text is hashed as hash * 17 + code unit, wrapping at 32 bits: "ab" gives 97 * 17 + 98 = 1747,
// bucket 546. Empty and Null give 0. The result is only reported to scripts; lookups here go by
// identity().
std::int32_t Dictionary::hashVal(const Variant &key) const {
    std::uint32_t hash = 0;
    if (key.isString()) {
        for (const QChar c : key.stringValue())
            hash += (hash << 4) + (textKeys() ? c.toLower() : c).unicode();
    } else if (isNumberKey(key)) {
        hash = numberHash(numberKeyValue(key));
    } else if (key.isObject()) {
        automation::Object *object = key.objectValue().get();
        hash = std::uint32_t(quintptr(object ? object->referent() : nullptr) >> 4);
    } else if (key.isArray()) {
        throw VbError(automation::errc::kTypeMismatch);
    }
    return std::int32_t(hash % kHashBuckets);
}

} // namespace vbscript::builtins
