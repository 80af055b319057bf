/*
 * Holds the parts of member dispatch that do not depend on the class being called: raising the
 * errors, checking argument counts, indexing a property's value and finding a name. The templates
 * of the member table call these around the getter or setter they run.
 */
#include "automation/MemberTable.h"

namespace automation::memberdetail {

const Variant &missingValue() {
    static const Variant missing = Variant::missing();
    return missing;
}

void throwTypeMismatch() {
    throw VbError(errc::kTypeMismatch);
}

void throwMemberNotSupported() {
    throw VbError(errc::kMemberNotSupported);
}

void throwWrongArgumentCount() {
    throw VbError(errc::kWrongArgumentCount);
}

void checkArgumentCount(std::size_t given, int minArgs, int maxArgs) {
    // A negative maximum lifts the upper limit: 1 and -1 accept one argument or more, while 1 and
    // 2 refuse three.
    if (int(given) < minArgs || (maxArgs >= 0 && int(given) > maxArgs)) throwWrongArgumentCount();
}

Variant indexInto(const Variant &value, std::span<Variant> args) {
    const Variant &v = value.deref();
    if (v.isObject()) {
        const ObjectRef object = v.toObject();
        if (!object) throw VbError(errc::kObjectVariableNotSet);
        return object->invokeById(kDispIdValue, InvokeKind::Get, args);
    }
    if (v.isArray()) {
        std::vector<int32_t> indexes;
        indexes.reserve(args.size());
        for (const Variant &arg : args)
            indexes.push_back(arg.toInt32());
        return v.arrayValue().at(indexes);
    }
    // A plain value has nothing to index, so the arguments count as too many.
    throwWrongArgumentCount();
}

QString memberKey(const QString &name) {
    return name.toCaseFolded();
}

const int *findByFoldedName(const QHash<QString, int> &table, const QString &name) {
    auto found = [&](const QString &key) -> const int * {
        auto it = table.constFind(key);
        return it == table.constEnd() ? nullptr : &*it;
    };
    // A script looks a free name up in every object whose members are
    // global, a game's variables among them: names in plain ASCII, as
    // scripts write them, are folded on the stack rather than allocated.
    constexpr qsizetype kShortName = 64;
    if (name.size() <= kShortName) {
        char16_t folded[kShortName];
        bool ascii = true;
        for (qsizetype i = 0; i < name.size() && ascii; ++i) {
            const char16_t c = name[i].unicode();
            ascii = c < 0x80;
            // Must match what memberKey gives for ASCII, or declared names would be missed: "Name"
            // becomes "name" either way.
            folded[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        // The string borrows the stack buffer without copying. That holds because the lookup ends
        // before the buffer does and returns a pointer into the table, not into the key.
        if (ascii) return found(QString::fromRawData(reinterpret_cast<const QChar *>(folded), name.size()));
    }
    return found(memberKey(name));
}

} // namespace automation::memberdetail
