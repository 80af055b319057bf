#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct GameState;
namespace automation {
class Variant;
}

// The item files the authoring tool writes for the inventory.

// Areas\<item>.obj: the file name (in Areas\) of the item's icon, its first
// value. Raises the reader's error for a missing or unreadable file.
QString ReadItemIconName(const QString &itemName);

// FramesData\<frame>.fm4: the item hotspot `areaIndex` of `frameName` gives,
// if any. Only the first record of the hotspot counts; its flag gives the
// item only when it is 1. No file, no record or another flag give nothing.
// A record cut short raises the reader's error; the search ends quietly
// once the game is halted.
std::optional<QString> ReadHotspotItem(const GameState &game, const QString &frameName, int16_t areaIndex);

// A flag of the item and combination files: on only when it is the number
// 1 (a True, stored as -1, or a 2 leave it off). A text that is no number
// raises "Type mismatch".
bool IsFlagOne(const automation::Variant &value);
