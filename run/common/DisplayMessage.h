#pragma once

#include <QString>

// The game window's message strip, as the messages reach it. The game window
// installs it when it is built; the messages never reach for the window
// themselves.
class InGameMessages {
public:
    virtual ~InGameMessages() = default;
    // Shows the text in the strip; throws when the strip cannot show it.
    virtual void ShowInStrip(const QString &sText, bool bNoAutoHide) = 0;
    // Hides the strip, as its timer does.
    virtual void HideStrip() = 0;
};

// Installs the strip the in-game messages go to; nullptr removes it.
void InstallInGameMessages(InGameMessages *messages);

// A game message: in the game window's message strip when `bInGame`
// (hidden again after a time that grows with the text, unless
// `bNoAutoHide`; the text "[hide]" in any letter case hides the strip
// instead), else in a message box titled with the project title. An in-game
// message before the game window is built has no strip to go to.
void DisplayMessage(const QString &sText, bool bInGame, bool bNoAutoHide);
