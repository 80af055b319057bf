#pragma once

namespace forms {

// One pass over the pending window messages (input, timers, posted events):
// what every message-pumping wait calls between its checks. Handlers run
// nested inside it. Deferred deletions are not run here; they wait for the
// outer event loop, so an unloaded element that is still on the stack stays
// alive.
void processPendingEvents();

} // namespace forms
