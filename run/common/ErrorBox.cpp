/*
 * Puts together the wording of the player's error boxes and hands it to the forms toolkit. The
 * file variant turns its path and exception into text first and then goes through the common box,
 * so both look alike.
 */
#include "common/ErrorBox.h"

#include "project/UiStrings.h"

#include "automation/VbError.h"
#include "forms/ErrorBox.h"
#include "forms/MessageBox.h"
#include "system/PathResolver.h"

void ShowErrorBox(const QString &sentence) {
    forms::showErrorBox(UiStrings[UiText::kErrorTitle], UiStrings[UiText::kErrorOccurred],
                        UiStrings[UiText::kErrorDescription], sentence);
}

bool ShowScriptErrorBox(const QStringList &parts) {
    const QString prompt = UiStrings[UiText::kErrorOccurred] + QLatin1Char(' ') +
                           UiStrings[UiText::kErrorDescription] + QStringLiteral("\n\n") +
                           parts.join(QStringLiteral("\n\n"));
    return forms::MsgBox(prompt, forms::vbOKCancel + forms::vbCritical, UiStrings[UiText::kErrorTitle]) ==
           forms::vbCancel;
}

QString ShownFileName(const QString &path) {
    // The real path wins because its letter case and separators are those on disk; only a path
    // that resolves to nothing falls through to the rewriting below.
    const QString real = sys::resolveExisting(path);
    if (!real.isEmpty()) return real;
    // QString::replace edits in place, so it works on a copy of the caller's path.
    QString shown = path;
    return shown.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void ShowFileErrorBox(const QString &sentence, const QString &file, const std::exception &error) {
    ShowErrorBox(sentence + QStringLiteral(" File '") + ShownFileName(file) + QStringLiteral("': ") +
                 ErrorDescription(error));
}

QString ErrorDescription(const std::exception &error) {
    // The cast looks at the exception's dynamic type, so callers must pass the caught object by
    // reference; a copy sliced to std::exception would lose the description.
    if (const auto *vb = dynamic_cast<const automation::VbError *>(&error)) return vb->description();
    return QString::fromUtf8(error.what());
}
