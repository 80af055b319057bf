#pragma once

#include "automation/Variant.h"

#include <cstdint>
#include <functional>

namespace vbscript {

// What one engine lets its scripts hold at once: texts, arrays, dictionary
// entries and class instances together. Game scripts hold kilobytes (a
// frame's texts, a few small arrays); a quarter of a gigabyte is thousands
// of times that, yet a script that runs away (an array of distinct long
// texts grown in a loop) is stopped with "Out of memory" while the player,
// its pictures and its videos still fit well under a gigabyte.
inline constexpr int64_t kDefaultMemoryBudgetBytes = int64_t(256) << 20;

// What a value of each kind takes, as the engine counts it: the characters
// of a text (two bytes each) or the cells of an array (one Variant each),
// plus the allocator's and the container's bookkeeping.
inline constexpr int64_t kBlockOverheadBytes = 32;
inline constexpr int64_t kArrayOverheadBytes = 96;
inline constexpr int64_t kObjectOverheadBytes = 128;
inline constexpr int64_t kDictionaryEntryBytes = 128;
inline constexpr int64_t textBytes(int64_t characters) {
    return kBlockOverheadBytes + characters * int64_t(sizeof(char16_t));
}
inline constexpr int64_t arrayBytes(int64_t elements) {
    return kArrayOverheadBytes + elements * int64_t(sizeof(automation::Variant));
}

// The budget of one engine. Allocations are counted as they are made, which
// costs an addition; only when the count passes the limit does the engine
// measure what its scripts still hold (values that died meanwhile no longer
// count) and start counting again from there. When even that is past the
// limit, the allocation raises "Out of memory" (7), an ordinary run-time
// error that On Error Resume Next traps.
class MemoryBudget {
public:
    // What the engine's variables hold now, in bytes.
    using Measure = std::function<int64_t()>;
    explicit MemoryBudget(Measure measureHeld) : measureHeld_(std::move(measureHeld)) {}

    int64_t limitBytes = kDefaultMemoryBudgetBytes;

    // Counts bytes allocated for a script's value.
    void charge(int64_t bytes) {
        ensureRoom(bytes);
        counted_ += bytes;
    }
    // Raises 7 when bytes more would not fit, before they are allocated.
    void ensureRoom(int64_t bytes) {
        if (counted_ + bytes > limitBytes) reclaim(bytes);
    }
    // Counts a text or an array that a call made (an array's cells, not what
    // they hold).
    void chargeValue(const automation::Variant &value) {
        const automation::Variant &v = value.deref();
        // A text that something else holds too (a variable, a host object's
        // property) was not made by the call.
        if (v.isString()) {
            if (v.stringValue().isDetached()) charge(textBytes(v.stringValue().size()));
        } else if (v.isArray()) {
            chargeArray(v.arrayValue());
        }
    }

    // The budget of the engine whose script runs on this thread, if any: the
    // built-in functions and operators reach it here.
    static MemoryBudget *running() { return running_; }

private:
    friend class RunningBudget;
    void chargeArray(const automation::SafeArray &array);
    // Read at every text an operator makes: in the thread's own block, with
    // no look-up (the library is loaded with the program, never later).
    static thread_local MemoryBudget *running_ __attribute__((tls_model("initial-exec")));

    // Counts again from what is held now; raises 7 when pendingBytes more
    // would still not fit.
    void reclaim(int64_t pendingBytes);

    Measure measureHeld_;
    int64_t counted_ = 0;
};

// Makes a budget the running one for the length of a run.
class RunningBudget {
public:
    explicit RunningBudget(MemoryBudget &budget);
    ~RunningBudget();
    RunningBudget(const RunningBudget &) = delete;
    RunningBudget &operator=(const RunningBudget &) = delete;

private:
    MemoryBudget *outer_;
};

// The same against the running engine's budget; nothing outside a run.
inline void chargeRunning(int64_t bytes) {
    if (MemoryBudget *budget = MemoryBudget::running()) budget->charge(bytes);
}
inline void ensureRoomRunning(int64_t bytes) {
    if (MemoryBudget *budget = MemoryBudget::running()) budget->ensureRoom(bytes);
}

} // namespace vbscript
