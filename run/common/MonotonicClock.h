#pragma once

// Seconds on the player's one clock, which only moves forward: the pace of
// slides and transitions, which a change of the wall clock must not break,
// and which a test drives by moving that clock. Only differences mean
// anything.
double MonotonicSeconds();
