#include "common/ErrorBox.h"

#include "project/UiStrings.h"

#include "automation/VbError.h"
#include "forms/ErrorBox.h"
#include "forms/MessageBox.h"

void ShowErrorBox(const QString &sentence) {
    forms::showErrorBox(UiStrings[29], UiStrings[30], UiStrings[31], sentence);
}

bool ShowScriptErrorBox(const QStringList &parts) {
    const QString prompt = UiStrings[30] + QLatin1Char(' ') + UiStrings[31] + QStringLiteral("\n\n") +
                           parts.join(QStringLiteral("\n\n"));
    return forms::MsgBox(prompt, forms::vbOKCancel + forms::vbCritical, UiStrings[29]) == forms::vbCancel;
}

QString ErrorDescription(const std::exception &error) {
    if (const auto *vb = dynamic_cast<const automation::VbError *>(&error)) return vb->description();
    return QString::fromUtf8(error.what());
}
