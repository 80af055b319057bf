#include "MemoryBudget.h"

#include "automation/VbError.h"

#include <utility>

namespace vbscript {

// One engine runs at a time on a thread; an engine that a script calls into
// stands in for its caller until it returns.
thread_local MemoryBudget *MemoryBudget::running_ = nullptr;

void MemoryBudget::chargeArray(const automation::SafeArray &array) {
    charge(arrayBytes(array.size()));
}

void MemoryBudget::reclaim(int64_t pendingBytes) {
    counted_ = measureHeld_();
    if (counted_ + pendingBytes > limitBytes) throw automation::VbError(automation::errc::kOutOfMemory);
}

RunningBudget::RunningBudget(MemoryBudget &budget) : outer_(std::exchange(MemoryBudget::running_, &budget)) {}

RunningBudget::~RunningBudget() {
    MemoryBudget::running_ = outer_;
}

} // namespace vbscript
