#pragma once

// Seconds on a clock that only moves forward, from its first reading: the
// pace of slides and transitions, which a change of the wall clock must not
// break.
double MonotonicSeconds();
