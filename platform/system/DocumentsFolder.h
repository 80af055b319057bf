#pragma once

#include <QString>

namespace sys {

// The user's documents folder without a trailing separator, or "" when the
// desktop names none.
QString documentsFolder();

} // namespace sys
