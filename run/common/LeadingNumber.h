#pragma once

#include <QString>

// The number at the start of a text, the way the Basic runtime's Val reads
// it: blanks, tabs and line feeds skipped everywhere, an optional sign,
// digits with one decimal point ("." whatever the locale) and an E or D
// exponent, or a whole number after "&H" (hexadecimal) or "&O" / "&"
// (octal), taken as a 16-bit value when it fits in four hexadecimal digits
// and as a 32-bit value otherwise; 0 when the text does not start with a
// number. A radix number beyond 32 bits raises automation::VbError 6.
double LeadingNumber(const QString &text);
