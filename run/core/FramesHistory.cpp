#include "core/FramesHistory.h"

#include "automation/VbError.h"

QString FramesHistoryList::List(int index) const {
    return index >= 0 && index < entries_.size() ? entries_.at(index) : QString();
}

void FramesHistoryList::RemoveItem(int index) {
    if (index < 0 || index >= entries_.size())
        throw automation::VbError(automation::errc::kInvalidProcedureCall);
    entries_.removeAt(index);
}

QString FramesHistoryList::StepBack() {
    if (ListCount() < 2) return {};
    entries_.removeLast();
    return entries_.last();
}
