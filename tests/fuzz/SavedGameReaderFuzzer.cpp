// Any bytes read as a saved game must give a saved game or one of the
// runtime's read errors: never a crash or a hang.
#include "savegames/SavedGameFile.h"

#include "automation/VbError.h"
#include "system/ValueFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    auto reader =
        sys::ValueFileReader::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    try {
        const SavedGame saved = ReadSavedGame(reader);
        // Whatever was read is a text or a value the game can take.
        for (const auto &[name, value] : saved.integerVariables)
            (void)name.size(), (void)value;
    } catch (const automation::VbError &) {
        // A malformed or truncated file: the load shows its error box.
    }
    return 0;
}
