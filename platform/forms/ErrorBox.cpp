#include "forms/ErrorBox.h"

#include "forms/MessageBox.h"

namespace forms {

QString errorBoxText(const QString &text30, const QString &text31, const QString &sentence) {
    return text30 + QStringLiteral("\n\n") + text31 + sentence;
}

void showErrorBox(const QString &title29, const QString &text30, const QString &text31,
                  const QString &sentence, QWidget *parent) {
    MsgBox(errorBoxText(text30, text31, sentence), vbCritical | vbOKOnly, title29, parent);
}

} // namespace forms
