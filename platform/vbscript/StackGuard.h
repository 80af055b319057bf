#pragma once

#include <cstdint>

namespace vbscript {

// The lowest frame address at which the engine still starts new work on this
// thread's stack: scripts, Class_Terminate chains and nested Execute texts
// recurse as deep as their data says, so every recursion point of the parser
// and the evaluator compares its frame with this mark and stops with "Out of
// stack space" long before the thread's stack is exhausted. Found once per
// thread from the thread's stack bounds; 0 until then.
uintptr_t stackFloor();

// True when the caller's frame is below the mark.
inline bool stackNearlyExhausted() {
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < stackFloor();
}

// Raises "Out of stack space" when the stack is nearly exhausted.
void checkStack();

} // namespace vbscript
