// Any bytes, read as a value file in every way the readers read one, must
// give values or the runtime's errors: never a crash, a hang or a read that
// does not move forward.
#include "system/ValueFile.h"

#include "automation/Variant.h"
#include "automation/VbError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the mix of reads; the rest is the file.
    const uint8_t mix = data[0];
    auto reader = sys::ValueFileReader::fromBytes(
        QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    for (unsigned step = 0; !reader.atEnd(); ++step) {
        const qint64 before = reader.position();
        try {
            switch ((mix >> (step % 4 * 2)) & 3) {
                case 0: {
                    // Look ahead as the record readers do, then read the same value.
                    const automation::Variant next = reader.readValue();
                    reader.seek(before);
                    const automation::Variant again = reader.readValue();
                    if (next.type() != again.type()) std::abort();
                    break;
                }
                case 1: reader.readString(); break;
                case 2: reader.readInteger(); break;
                default: reader.lineInput(); break;
            }
        } catch (const automation::VbError &) {
            // A value of the wrong type: the readers report it and stop.
            if (reader.position() == before) return 0;
        }
        if (reader.position() <= before && !reader.atEnd()) std::abort();
    }
    return 0;
}
