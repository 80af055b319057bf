/*
 * Raises the ControlArray template's errors and reads back the index that the template stores as a
 * property on its elements.
 */
#include "forms/ControlArray.h"

#include "automation/VbError.h"

namespace forms {

namespace detail {

void throwMissingElement(int index) {
    throw automation::VbError(automation::errc::kControlArrayElementMissing,
                              QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

// load(40000) ends here, with the same error as an absent element.
void throwBadElementIndex(int index) {
    throwMissingElement(index);
}

void throwAlreadyLoaded() {
    throw automation::VbError(automation::errc::kObjectAlreadyLoaded);
}

void throwCantUnloadTemplate() {
    throw automation::VbError(automation::errc::kCantUnloadDesignTimeControl);
}

} // namespace detail

int indexOf(const QObject *object) {
    // unload() clears the property, so an element still awaiting its deferred delete already gives
    // -1, as null does.
    const QVariant index = object ? object->property("Index") : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

} // namespace forms
