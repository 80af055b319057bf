#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vbscript {

// How a script's MsgBox and InputBox reach the screen. The engine needs no
// widgets: the forms layer installs its boxes here when it is loaded, so a
// program without a screen (the command-line runner) runs the engine alone.
// There, with no boxes installed, MsgBox answers vbOK (1) at once and
// InputBox answers "", as if Cancel were pressed.
struct ScriptDialogs {
    std::function<int(const QString &prompt, int buttonsAndIcon, const QString &title, QWidget *parent)>
        msgBox;
    std::function<QString(const QString &prompt, const QString &title, const QString &defaultText,
                          QWidget *parent)>
        inputBox;
};

// Returns the dialogs it replaced; empty ones take the boxes away again.
ScriptDialogs setScriptDialogs(ScriptDialogs dialogs);
int showMsgBox(const QString &prompt, int buttonsAndIcon, const QString &title, QWidget *parent);
QString showInputBox(const QString &prompt, const QString &title, const QString &defaultText,
                     QWidget *parent);

} // namespace vbscript
