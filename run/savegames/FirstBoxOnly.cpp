#include "savegames/FirstBoxOnly.h"

FirstBoxOnly::FirstBoxOnly() {
    previous_ = forms::setMessageBoxPresenter({});
    Install();
}

FirstBoxOnly::~FirstBoxOnly() {
    forms::setMessageBoxPresenter(std::move(previous_));
}

int FirstBoxOnly::Present(const forms::MessageBoxRequest &request) {
    if (shown_) return forms::defaultButtonOf(request.buttonsAndIcon);
    shown_ = true;
    if (previous_) return previous_(request);
    // No presenter of its own: the real dialog shows, with this scope set
    // aside for as long as it is open.
    forms::setMessageBoxPresenter({});
    const int answer = forms::MsgBox(request.prompt, request.buttonsAndIcon, request.title, request.parent);
    Install();
    return answer;
}

void FirstBoxOnly::Install() {
    forms::setMessageBoxPresenter(
        [this](const forms::MessageBoxRequest &request) { return Present(request); });
}
