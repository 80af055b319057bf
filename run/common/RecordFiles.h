#pragma once

#include <QLatin1String>

// The line that ends every record of the hotspot and similar record files.
inline constexpr QLatin1String kRecordSeparator("----- SEPARATOR -----");

namespace sys {
class ValueFileReader;
}

// True at the end of the file, or when the next value is exactly the record
// separator "----- SEPARATOR -----". Reads nothing: the next read returns the
// same value. A value that cannot be read or turned into text raises its
// automation::VbError to the caller.
bool IsSeparatorOrEOFNext(sys::ValueFileReader &file);
