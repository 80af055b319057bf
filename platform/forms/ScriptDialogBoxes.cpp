// Scripts show their MsgBox and InputBox as the program's own boxes in every
// program that loads the forms layer: installed once, when it is loaded.
#include "forms/MessageBox.h"

#include "vbscript/ScriptDialogs.h"

namespace forms {
namespace {

const bool kScriptDialogsInstalled = [] {
    vbscript::setScriptDialogs({
        [](const QString &prompt, int buttonsAndIcon, const QString &title, QWidget *parent) {
            return MsgBox(prompt, buttonsAndIcon, title, parent);
        },
        [](const QString &prompt, const QString &title, const QString &defaultText, QWidget *parent) {
            return InputBox(prompt, title, defaultText, parent);
        },
    });
    return true;
}();

} // namespace
} // namespace forms
