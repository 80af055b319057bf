#pragma once

#include <QString>

#include <cstdint>

// The text decipher of enciphered procedure lines and plug-in texts. Both
// raise automation::VbError 6 (Overflow) on an arithmetic overflow.
QString DecipherText(const QString &text, int32_t keyNumber);
QString DecipherPluginText(const QString &text, int32_t keyNumber);

// 34 for 32, 32 for 34, any other code unchanged.
int SwapSpaceAndQuote(int characterCode);

// The sum of the Windows-1252 codes of the text; an addition that would
// overflow 32 bits is skipped.
int32_t CharCodeSum(const QString &text);
