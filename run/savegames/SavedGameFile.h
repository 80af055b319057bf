#pragma once

#include "automation/Variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

namespace sys {
class ValueFileReader;
}
class Dialogues;
class FramesHistoryList;
struct GameState;
class GameVariables;
class Inventory;
class VariablesCollection;

// The parts of the running game that a saved game holds.
struct SavedGameParts {
    // The frame on screen is the frame the game resumes at.
    const GameState &state;
    GameVariables &variables;
    // The hotspots removed from their frames.
    VariablesCollection &disappeared;
    Inventory &inventory;
    FramesHistoryList &history;
    // An open dialogue's frame is the frame the game resumes at.
    Dialogues &dialogues;
};

// The part of a game's state that outlives a frame, as a saved game holds it.
// The file is a sequential value file, one value per line:
//   the resume frame; the integer-variable count (written 32-bit, read
//   16-bit) and a name and 16-bit value per variable; the removed-hotspot
//   count (the same) and a frame name and hotspot index per entry; the item
//   count and the item names; the visited-frame count and the frames, oldest
//   first; an information block of seven values (three empty texts, the
//   project name, the project title, the date saved as MM/DD/YYYY and
//   "Version 4.7.1"); the variant-variable count (32-bit written, 16-bit read)
//   and a name and value per variable.
// Files of older players end after the items, the visited frames or the
// information block; the parts they lack stay unset here.
struct SavedGame {
    using IntegerEntry = std::pair<QString, int16_t>;
    using VariantEntry = std::pair<QString, automation::Variant>;

    QString frameName;
    QList<IntegerEntry> integerVariables;
    QList<IntegerEntry> removedHotspots;
    QStringList items;
    std::optional<QStringList> visitedFrames;
    std::optional<QList<VariantEntry>> variantVariables;
};

// Written in place of a variable value that a value file cannot hold (an
// object, an array); such a value is not restored when the game loads.
inline const QString kIgnoredValueMarker = QStringLiteral("INTERNAL-IGNORE-VALUE");

// A value file ends a text at its next double quote and has no escape. A
// text holding a double quote is therefore stored under a prefix of its own,
// with "\" doubled and each double quote written as "\q"; texts without one
// (and not beginning with the prefix) are stored exactly as they are, so
// files without such texts keep the common form. Line breaks need nothing:
// a quoted text may span lines.
QString EncodeSavedText(const QString &text);
QString DecodeSavedText(const QString &stored);

// The state of the running game, as the save window writes it.
SavedGame CaptureSavedGame(const SavedGameParts &game);

// Writes a complete saved game to `path`. The old file of that name is
// replaced only once the whole new file was written; any failure raises
// automation::VbError and leaves the old file as it was.
void WriteSavedGameFile(const QString &path, const SavedGame &saved, const QDate &savedOn);

// Reads a whole saved game; a malformed or truncated file raises
// automation::VbError (62 "Input past end of file", 13 "Type mismatch",
// 6 "Overflow", 94 "Invalid use of Null"). Numbers of variant variables read
// back as the smallest of Integer, Long and Double that holds them.
SavedGame ReadSavedGame(sys::ValueFileReader &file);
// A file larger than kLargestSavedGameBytes raises 7 "Out of memory" before
// anything of it is read.
SavedGame ReadSavedGameFile(const QString &path);
// Far beyond any real saved game (those take kilobytes, at most a few
// megabytes with long texts in their variables).
inline constexpr qint64 kLargestSavedGameBytes = qint64(256) << 20;

// Puts a saved game into a game that was just reset: integer variables
// (a saved -1 stays -1; a name the project no longer declares shows its box
// and the rest goes on), removed hotspots, inventory items, the visited
// frames when the file holds them, and the variant variables except nulls
// and values saved as kIgnoredValueMarker.
void RestoreSavedGame(const SavedGameParts &game, const SavedGame &saved);

// The frame to open for a saved frame name: the project's Config\Resume
// sends old saved positions elsewhere. After six header values it holds
// pairs of texts; the last pair whose first text equals the name (ignoring
// letter case) and whose second is not empty wins. An empty name, a missing
// file or a file that cannot be read keeps the name.
QString GetResumeLocation(const QString &sFrameName);
