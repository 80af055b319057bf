#pragma once

#include <QString>

#include <cstdint>

struct GameState;
namespace forms {
class Timer;
}

// The prompt for a disc that is not in the drive.
class DiscPrompt {
public:
    // What the prompt pauses and gives back in the game window.
    class Links {
    public:
        virtual ~Links() = default;
        virtual forms::Timer &FrameTimer() = 0;
        virtual forms::Timer &MessageStripTimer() = 0;
        virtual void StartTimedEvents() = 0;
    };

    DiscPrompt(Links &links, GameState &state) : links_(links), state_(state) {}

    // Asks the player for CD `cdNumber` until the file `relative` is found on
    // the drive (which the player may change in the prompt), the player
    // cancels (the game is halted), or the game is stopped. Before the first
    // prompt the game's media and timers stop; when the file is found, the
    // frame timer and the message-strip timer get back the states they had
    // and the timed events start again. Returns the drive the file was looked
    // for on last.
    QString AskForDisc(QString drive, const QString &relative, int16_t cdNumber);

private:
    Links &links_;
    GameState &state_;
};
