#pragma once

namespace automation {

// Frees what a script value held when its last reference went: an object, or
// the storage of an array. Freeing one may release others (an object's
// fields, an array's elements), which may release others in turn; a linked
// list of a hundred thousand objects, or an array nested as deep, would free
// itself by recursion as deep as the data and exhaust the stack. So on each
// thread only the outermost release frees at once; whatever is released while
// it runs is queued and freed after it, one at a time, in the order a
// recursive release would have freed them.
void freeReleased(void (*free)(void *item), void *item) noexcept;

// A fresh level of releases, for code that runs script code from inside a
// release (Class_Terminate): what is released inside the scope is freed
// before the statement that released it goes on, as outside any release.
class ReleaseScope {
public:
    ReleaseScope() noexcept;
    ~ReleaseScope();
    ReleaseScope(const ReleaseScope &) = delete;
    ReleaseScope &operator=(const ReleaseScope &) = delete;

private:
    bool outerFreeing_;
};

} // namespace automation
