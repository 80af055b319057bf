#include "ScriptDialogs.h"

#include <utility>

namespace vbscript {
namespace {

// The OK button's number, the answer of a box nobody can see.
constexpr int kOkButton = 1;

ScriptDialogs &installed() {
    static ScriptDialogs dialogs;
    return dialogs;
}

} // namespace

ScriptDialogs setScriptDialogs(ScriptDialogs dialogs) {
    return std::exchange(installed(), std::move(dialogs));
}

int showMsgBox(const QString &prompt, int buttonsAndIcon, const QString &title, QWidget *parent) {
    const ScriptDialogs &dialogs = installed();
    return dialogs.msgBox ? dialogs.msgBox(prompt, buttonsAndIcon, title, parent) : kOkButton;
}

QString showInputBox(const QString &prompt, const QString &title, const QString &defaultText,
                     QWidget *parent) {
    const ScriptDialogs &dialogs = installed();
    return dialogs.inputBox ? dialogs.inputBox(prompt, title, defaultText, parent) : QString();
}

} // namespace vbscript
