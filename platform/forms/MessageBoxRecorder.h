#pragma once

#include "forms/MessageBox.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace forms {

// One box as the program asked for it.
struct RecordedBox {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    QString prompt;
    int buttonsAndIcon = vbOKOnly; // message boxes only
    QString title;
    QString defaultText; // input boxes only
};

// While it lives, every message and input box is recorded instead of shown
// and answered at once, so tests run headless. Answers, in this order of
// precedence: the responder, the queued answers (one per box, in order),
// else the box's default button (message box) or its default text (input
// box, as if OK were pressed). Restores the previous presenters on
// destruction. Use on the user-interface thread only.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    void queueButtons(std::initializer_list<int> buttons);
    void queueTexts(std::initializer_list<QString> texts);
    // Decides every answer itself; for an input box the returned number is
    // ignored and the queued or default text is used.
    void setResponder(std::function<int(const RecordedBox &)> responder);

    const std::vector<RecordedBox> &boxes() const { return boxes_; }
    int count() const { return static_cast<int>(boxes_.size()); }
    const RecordedBox &last() const { return boxes_.back(); }
    void clear() { boxes_.clear(); }

private:
    std::vector<RecordedBox> boxes_;
    std::deque<int> buttons_;
    std::deque<QString> texts_;
    std::function<int(const RecordedBox &)> responder_;
    MessageBoxPresenter previousMessage_;
    InputBoxPresenter previousInput_;
};

} // namespace forms
