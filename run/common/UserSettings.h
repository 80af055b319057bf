#pragma once

#include <QString>

// The player's per-user settings: application "Software", section
// `ProjectName`, value name `key`.
QString GetUserSetting(const QString &key, const QString &defaultValue = QString());

// Raises automation::VbError 5 (Invalid procedure call) when `ProjectName` is
// empty: the store keeps no value without a section.
void SaveUserSetting(const QString &key, const QString &value);
