#pragma once

#include <QString>

// A game message: in the game window's message strip when `bInGame`
// (hidden again after a time that grows with the text, unless
// `bNoAutoHide`; the text "[hide]" in any letter case hides the strip
// instead), else in a message box titled with the project title.
void DisplayMessage(const QString &sText, bool bInGame, bool bNoAutoHide);
