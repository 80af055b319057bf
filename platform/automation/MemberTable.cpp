#include "automation/MemberTable.h"

namespace automation::memberdetail {

const Variant &missingValue() {
    static const Variant missing = Variant::missing();
    return missing;
}

void throwTypeMismatch() {
    throw VbError(errc::TypeMismatch);
}

void throwMemberNotSupported() {
    throw VbError(errc::MemberNotSupported);
}

void throwWrongArgumentCount() {
    throw VbError(errc::WrongArgumentCount);
}

void checkArgumentCount(std::size_t given, int minArgs, int maxArgs) {
    if (int(given) < minArgs || (maxArgs >= 0 && int(given) > maxArgs)) throwWrongArgumentCount();
}

Variant indexInto(const Variant &value, std::span<Variant> args) {
    const Variant &v = value.deref();
    if (v.isObject()) {
        const ObjectRef object = v.toObject();
        if (!object) throw VbError(errc::ObjectVariableNotSet);
        return object->invokeById(DispIdValue, InvokeKind::Get, args);
    }
    if (v.isArray()) {
        std::vector<int32_t> indexes;
        indexes.reserve(args.size());
        for (const Variant &arg : args)
            indexes.push_back(arg.toInt32());
        return v.arrayValue().at(indexes);
    }
    throwWrongArgumentCount();
}

QString memberKey(const QString &name) {
    return name.toCaseFolded();
}

} // namespace automation::memberdetail
