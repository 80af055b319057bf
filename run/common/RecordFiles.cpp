/*
 * Peeks one value ahead in a record file by reading it and seeking back.
 */
#include "common/RecordFiles.h"

#include "automation/Variant.h"
#include "system/ValueFile.h"

bool IsSeparatorOrEOFNext(sys::ValueFileReader &file) {
    if (file.atEnd()) return true;
    const qint64 at = file.position();
    const automation::Variant next = file.readValue();
    // Going back before the text conversion restores the position even when toString throws.
    file.seek(at);
    return next.toString() == kRecordSeparator;
}
