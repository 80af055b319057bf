#include "forms/ControlArray.h"

#include "automation/VbError.h"

namespace forms {

namespace detail {

void throwMissingElement(int index) {
    throw automation::VbError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

void throwBadElementIndex(int index) {
    throwMissingElement(index);
}

void throwAlreadyLoaded() {
    throw automation::VbError(360, QStringLiteral("Object already loaded"));
}

void throwCantUnloadTemplate() {
    throw automation::VbError(362, QStringLiteral("Can't unload controls created at design time"));
}

} // namespace detail

int indexOf(const QObject *object) {
    const QVariant index = object ? object->property("Index") : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

} // namespace forms
