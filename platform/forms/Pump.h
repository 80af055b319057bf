#pragma once

namespace forms {

// One pass over the pending window messages (input, timers, posted events):
// what every message-pumping wait calls between its checks. Handlers run
// nested inside it. Deferred deletions are not run here; they wait for the
// outer event loop, so an unloaded element that is still on the stack stays
// alive.
void processPendingEvents();

// The same pass, but when nothing is pending it first sleeps until a message
// arrives or `maxMilliseconds` pass on the player's clock: for waits whose
// end only a message can bring, so that they leave the processor to others
// meanwhile.
void waitForPendingEvents(int maxMilliseconds);

} // namespace forms
