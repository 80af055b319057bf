#include "automation/DeferredRelease.h"

#include <algorithm>
#include <vector>

namespace automation {

namespace {

struct Pending {
    void (*free)(void *);
    void *item;
};

// What waits to be freed on this thread, and whether a release is freeing.
// Values released after the queue itself is gone (static objects freed at
// the program's end) are freed at once.
thread_local bool queueGone = false;
struct Queue : std::vector<Pending> {
    ~Queue() { queueGone = true; }
};
thread_local Queue pendingFrees;
thread_local bool freeing = false;

// Frees one item; what it releases lands on the queue above `mark` in the
// order it was released and is turned around, so that the last one taken
// from the queue is the first released (depth first, as a recursion goes).
void freeOne(const Pending &p) {
    const size_t mark = pendingFrees.size();
    p.free(p.item);
    std::reverse(pendingFrees.begin() + std::ptrdiff_t(mark), pendingFrees.end());
}

} // namespace

void freeReleased(void (*free)(void *), void *item) noexcept {
    if (queueGone) {
        free(item);
        return;
    }
    if (freeing) {
        try {
            pendingFrees.push_back({free, item});
            return;
        } catch (...) {
            // No room to queue it: free it at once, as deep as that goes.
        }
        free(item);
        return;
    }
    freeing = true;
    const size_t base = pendingFrees.size();
    freeOne({free, item});
    while (pendingFrees.size() > base) {
        const Pending next = pendingFrees.back();
        pendingFrees.pop_back();
        freeOne(next);
    }
    freeing = false;
}

ReleaseScope::ReleaseScope() noexcept : outerFreeing_(freeing) {
    freeing = false;
}

ReleaseScope::~ReleaseScope() {
    freeing = outerFreeing_;
}

} // namespace automation
