#pragma once

#include <QString>

// The number at the start of a text, the way the scripts' Val reads it:
// leading blanks skipped, an optional sign, digits with one decimal point and
// an exponent; 0 when the text does not start with a number.
double LeadingNumber(const QString &text);
