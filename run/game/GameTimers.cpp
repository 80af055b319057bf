// The members of the game window that the timed events and the script
// timers answer.
#include "game/Game.h"
#include "timers/ScriptTimers.h"
#include "timers/TimedEvents.h"

int16_t Game::CreateTimedEvent(const automation::Variant &Duration, const QString &sCode,
                               bool bRepeatForever) {
    return timedEvents_->CreateTimedEvent(Duration, sCode, bRepeatForever);
}

void Game::RemoveTimedEvent(int16_t index) {
    timedEvents_->RemoveTimedEvent(index);
}

void Game::ResetTimedEvents() {
    timedEvents_->ResetTimedEvents();
}

void Game::StartTimedEvents() {
    timedEvents_->StartTimedEvents();
}

void Game::PauseTimedEvents() {
    timedEvents_->PauseTimedEvents();
}

void Game::TimerObject_Timer(int16_t Index) {
    scriptTimers_->TimerObject_Timer(Index);
}

void Game::SimulateHotspotClick(int16_t iHotspotIndex) {
    scriptTimers_->SimulateHotspotClick(iHotspotIndex);
}
