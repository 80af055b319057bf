#pragma once

#include <QString>
#include <QtGlobal>

namespace sys {

// The largest file of each kind that the player reads whole into memory. A
// game file beyond its kind's bound is refused before any of it is read, with
// the error its reader gives for a file it cannot read, so that a damaged
// game cannot make the player read gigabytes. Files the media players stream
// (videos, sounds other than MIDI) are not read whole and have no bound.

// Pictures: frame backgrounds, hotspot, inventory and welcome-screen
// pictures, the panorama's picture and a script's LoadPicture. Error 481.
inline constexpr qint64 kLargestPictureFileBytes = qint64(256) << 20;
// Pointer files (.cur, .ico, .ani, or a picture shown as a pointer): sixteen
// pictures at the largest size the format holds fit several times over.
// Error 481.
inline constexpr qint64 kLargestPointerFileBytes = qint64(4) << 20;
// MIDI files, scanned whole for the instruments they choose. Error 321.
inline constexpr qint64 kLargestMidiFileBytes = qint64(16) << 20;
// The game's data files read as values (project information, frames,
// hotspots, actions, items, dialogues, variables). Error 7.
inline constexpr qint64 kLargestValueFileBytes = qint64(256) << 20;
// Settings files: a value is read as missing, and none is written into one.
inline constexpr qint64 kLargestSettingsFileBytes = qint64(16) << 20;

// True when the file at the real path `real` holds more than `largest` bytes.
bool isFileLargerThan(const QString &real, qint64 largest);

// Raises automation::VbError `error` (with `description`, or the runtime's
// text for the number) when the file at `real` holds more than `largest`
// bytes.
void refuseFileLargerThan(const QString &real, qint64 largest, int error, const QString &description = {});

} // namespace sys
