#pragma once

#include <QString>

class QWidget;

namespace forms {

// The standard error box: text30, two line breaks, text31 and the sentence
// (which begins with its own blank); critical icon, OK only, title title29.
// The caller supplies the three framing texts of the interface text table.
void showErrorBox(const QString &title29, const QString &text30, const QString &text31,
                  const QString &sentence, QWidget *parent = nullptr);

// The prompt of that box, for callers and tests that need the exact text.
QString errorBoxText(const QString &text30, const QString &text31, const QString &sentence);

} // namespace forms
