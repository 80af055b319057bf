#pragma once

#include <QString>

// The authoring tool cannot store a double quote inside a quoted value, so it
// writes a stand-in character; these restore the quotes.
QString PipeToQuote(const QString &text);
QString ConvertSpecialQuotes(const QString &text);
