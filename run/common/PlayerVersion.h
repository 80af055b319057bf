#pragma once

#include <QLatin1String>

// The player's version text: scripts read it, and every saved game records
// the version that wrote it.
inline constexpr QLatin1String PlayerVersionText("Version 4.7.1");
