#pragma once

#include <ctime>

// The processor time this process has used, in seconds: what a benchmark of
// playing media divides by the wall time for its processor share.
inline double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
