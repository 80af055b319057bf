#pragma once

#include <cstddef>

namespace display {

// The desktop's mode put back when the program ends in a way no ordinary code
// sees: a crash signal, a termination by the session, an exit that skips the
// window teardown. A back end that changed the mode prepares, while all is
// well, the exact bytes that ask the display server for the desktop's mode
// again, on a connection nothing else writes to; ending the program then only
// has to write them, which is safe inside a signal handler.

// Keeps a copy of `request` (at most kMaxRequestSize bytes) to be written to
// `socket`, and from the first call on, has the crash and termination signals
// and the program's exit write it. `replySize` bytes are awaited after the
// write (bounded), so the server has acted before the program goes.
constexpr std::size_t kMaxRequestSize = 64;
void armEmergencyRestore(int socket, const void *request, std::size_t size, std::size_t replySize);
// Nothing to restore any more: the desktop has its mode again.
void disarmEmergencyRestore();
bool emergencyRestoreArmed();

// Writes the prepared request once and waits for its reply, at most about a
// second; does nothing when disarmed. Async-signal-safe.
void runEmergencyRestore();

} // namespace display
