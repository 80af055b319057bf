#pragma once

#include <QString>

#include <array>

// The texts the player shows in its own windows and boxes, entries 0 to 60.
// Entry 0 is never used; 1 to 52 have built-in wordings; 53 to 60 only come
// from Config\Texts. Entries 29, 30 and 31 frame every error box.
extern std::array<QString, 61> UiStrings;

// Entries 1 to 52 in the game wording (True) or the program wording (False).
void SetDefaultTexts(bool bGameWording);

// Fills the table from Config\Texts, or with the program wording when the file
// is missing. A malformed file shows "Unable to load text." and leaves the
// program wording.
void LoadInterfaceTexts();
