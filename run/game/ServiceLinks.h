#pragma once

#include "common/DisplayMessage.h"
#include "common/StopRoutines.h"
#include "discs/DiscPrompt.h"

class Game;

// What the shared services and the disc prompt reach inside the game window:
// the stops, the message strip and the timers a found disc gives back. The
// game window installs it when it is built, and it takes itself out again
// when it goes.
class ServiceLinks final : public StoppableGame, public InGameMessages, public DiscPrompt::Links {
public:
    explicit ServiceLinks(Game &game) : game_(game) {}
    ~ServiceLinks() override;
    ServiceLinks(const ServiceLinks &) = delete;
    ServiceLinks &operator=(const ServiceLinks &) = delete;

    void EndMovieWaits() override;
    void StopTimersAndMedia() override;
    void HideGameArea() override;
    void ShowMenus() override;
    bool IsStopped() const override;

    void ShowInStrip(const QString &sText, bool bNoAutoHide) override;
    void HideStrip() override;

    forms::Timer &FrameTimer() override;
    forms::Timer &MessageStripTimer() override;
    void StartTimedEvents() override;

private:
    Game &game_;
};
