#include "forms/MessageBoxRecorder.h"

namespace forms {

MessageBoxRecorder::MessageBoxRecorder() {
    previousMessage_ = setMessageBoxPresenter([this](const MessageBoxRequest &request) {
        boxes_.push_back(
            {RecordedBox::Kind::Message, request.prompt, request.buttonsAndIcon, request.title, {}});
        if (responder_) return responder_(boxes_.back());
        if (!buttons_.empty()) {
            const int answer = buttons_.front();
            buttons_.pop_front();
            return answer;
        }
        return defaultButtonOf(request.buttonsAndIcon);
    });
    previousInput_ = setInputBoxPresenter([this](const InputBoxRequest &request) {
        boxes_.push_back(
            {RecordedBox::Kind::Input, request.prompt, vbOKCancel, request.title, request.defaultText});
        if (responder_) responder_(boxes_.back());
        if (!texts_.empty()) {
            QString answer = texts_.front();
            texts_.pop_front();
            return answer;
        }
        return request.defaultText;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    setMessageBoxPresenter(std::move(previousMessage_));
    setInputBoxPresenter(std::move(previousInput_));
}

void MessageBoxRecorder::queueButtons(std::initializer_list<int> buttons) {
    buttons_.insert(buttons_.end(), buttons);
}

void MessageBoxRecorder::queueTexts(std::initializer_list<QString> texts) {
    texts_.insert(texts_.end(), texts);
}

void MessageBoxRecorder::setResponder(std::function<int(const RecordedBox &)> responder) {
    responder_ = std::move(responder);
}

} // namespace forms
