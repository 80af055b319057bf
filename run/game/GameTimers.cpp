// The game window's timed-event members, forwarded to its timed events.
#include "game/Game.h"
#include "timers/TimedEvents.h"

void Game::ResetTimedEvents() {
    timedEvents_->ResetTimedEvents();
}

void Game::StartTimedEvents() {
    timedEvents_->StartTimedEvents();
}

void Game::PauseTimedEvents() {
    timedEvents_->PauseTimedEvents();
}
