#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class VariablesCollection;
class VariantCollection;

// The debug view of every project variable: an explanation, then the integer
// variables and the variant variables, one "name = value" line each, under
// their headings.
QStringList VariablesStatusLines(VariablesCollection &integers, VariantCollection &variants);

// The lines as the texts of the boxes that show them, 25 lines a box; each
// box after the first starts with a line of blanks, and the last ends with
// one more line break.
QStringList VariablesStatusPages(const QStringList &lines);

// Shows the pages one box after the other; a failure shows its own box.
void ShowVariablesStatus(VariablesCollection &integers, VariantCollection &variants, QWidget *parent);
