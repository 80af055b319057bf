#pragma once

#include <QString>

namespace forms {
class LabelControl;
class PictureBox;
class Timer;
} // namespace forms

// The message strip across the bottom of the game area: a black band with
// one centred white caption that hides itself after a time that grows with
// the text, or when the player clicks it. It holds at most one message; a new
// one replaces the one shown and gets its whole time again.
class MessageStrip {
public:
    // The strip and its label are made inside `gameArea`, hidden.
    explicit MessageStrip(forms::PictureBox *gameArea);
    MessageStrip(const MessageStrip &) = delete;
    MessageStrip &operator=(const MessageStrip &) = delete;

    // Shows `text` in the strip; without `noAutoHide` the strip hides after
    // Len x 70 + 1000 ms, counted from this call. Raises what preparing the
    // strip raises.
    void Show(const QString &text, bool noAutoHide);
    // The timer's tick, also the strip's click: hides the strip and stops the
    // timer.
    void TimerMessageBox_Timer();
    // The new-game state: hidden, the label sizing itself to its caption.
    void Reset();

    forms::PictureBox *FrameMessageBox = nullptr;
    forms::LabelControl *LabelMessageBox = nullptr;
    forms::Timer *TimerMessageBox = nullptr;

    // How long a text stays in the strip, in milliseconds.
    static int DisplayMilliseconds(const QString &text);

private:
    forms::PictureBox *gameArea_;
};
