#include "forms/ShowPointer.h"

#include "forms/DragPointer.h"

namespace forms {

namespace {
int showCount = 0;
}

int showPointer(bool show) {
    showCount += show ? 1 : -1;
    detail::setPointerHidden(showCount < 0);
    return showCount;
}

} // namespace forms
