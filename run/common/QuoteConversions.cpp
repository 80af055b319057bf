#include "common/QuoteConversions.h"

QString PipeToQuote(const QString &text) {
    QString result = text;
    return result.replace(QChar('|'), QChar('"'));
}

QString ConvertSpecialQuotes(const QString &text) {
    QString result = text;
    // Character 254 of Windows-1252 is the same code point in Unicode.
    result.replace(QChar(0xFE), QChar('"'));
    return result.replace(QChar('~'), QChar('"'));
}
