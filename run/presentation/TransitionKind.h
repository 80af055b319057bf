#pragma once

#include <cstdint>

// The kinds of frame transition, each with the number that frame files,
// hotspot records and scripts give for it.
enum class TransitionKind : int16_t {
    // A number that names no kind: no box is shown, no component moves and
    // nothing is animated; the new frame appears at once.
    None = -1,
    // The new picture fades in over the old one; 0 asks for it as 1 does.
    AlphaBlend = 1,
    // A strip [new, old] moves right: the new picture enters from the left.
    SlideLeft = 2,
    // A strip [old, new] moves left: the new picture enters from the right.
    SlideRight = 3,
    // The new picture above the old moves down: it enters from the top.
    SlideUp = 4,
    // The old picture above the new moves up: the new one enters from the
    // bottom.
    SlideDown = 5,
};

// The highest number that names a kind.
constexpr int16_t kHighestTransitionNumber = static_cast<int16_t>(TransitionKind::SlideDown);

// The kind a number names.
constexpr TransitionKind TransitionKindOf(int16_t number) {
    if (number == 0) return TransitionKind::AlphaBlend;
    if (number < 0 || number > kHighestTransitionNumber) return TransitionKind::None;
    return static_cast<TransitionKind>(number);
}
