#include "automation/Object.h"

#include "automation/DeferredRelease.h"
#include "automation/ListEnumerator.h"
#include "automation/VbError.h"

namespace automation {

Object::~Object() = default;

void Object::unreferenced() const noexcept {
    freeReleased([](void *object) { static_cast<Object *>(object)->destroy(); }, const_cast<Object *>(this));
}

QString Object::typeName() const {
    return QStringLiteral("Object");
}

int Object::dispatchIdOf(const QString &) {
    return kDispIdUnknown;
}

Variant Object::invokeById(int, InvokeKind, std::span<Variant>) {
    throw VbError(errc::kMemberNotSupported);
}

Variant Object::invoke(const QString &name, InvokeKind kind, std::span<Variant> args) {
    const int id = dispatchIdOf(name);
    if (id == kDispIdUnknown) throw VbError(errc::kMemberNotSupported);
    return invokeById(id, kind, args);
}

Ref<Enumerator> Object::newEnum() {
    Variant result;
    try {
        result = invokeById(kDispIdNewEnum, InvokeKind::Get, {});
    } catch (const VbError &error) {
        if (error.number() == errc::kMemberNotSupported) throw VbError(errc::kObjectNotACollection);
        throw;
    }
    auto enumerator = result.isObject() ? result.objectValue().dynamicCast<Enumerator>() : Ref<Enumerator>();
    if (!enumerator) throw VbError(errc::kObjectNotACollection);
    return enumerator;
}

Variant Object::get(const QString &name) {
    return invoke(name, InvokeKind::Get, {});
}

Variant Object::call(const QString &name) {
    return invoke(name, InvokeKind::Call, {});
}

Variant Object::get(const QString &name, std::vector<Variant> args) {
    return invoke(name, InvokeKind::Get, args);
}

Variant Object::call(const QString &name, std::vector<Variant> args) {
    return invoke(name, InvokeKind::Call, args);
}

void Object::let(const QString &name, Variant value) {
    invoke(name, InvokeKind::Let, std::span<Variant>(&value, 1));
}

void Object::set(const QString &name, Variant value) {
    invoke(name, InvokeKind::Set, std::span<Variant>(&value, 1));
}

Variant Object::defaultValue() {
    return invokeById(kDispIdValue, InvokeKind::Get, {});
}

QString Enumerator::typeName() const {
    return QStringLiteral("Object");
}

ListEnumerator::ListEnumerator(std::vector<Variant> items) : items_(std::move(items)) {}

ListEnumerator::~ListEnumerator() = default;

bool ListEnumerator::next(Variant &item) {
    if (next_ >= items_.size()) return false;
    item = items_[next_++];
    return true;
}

} // namespace automation
