// The frame-file and hotspot-record readers on arbitrary bytes: they may
// raise the runtime's errors, never crash or hang.
#include "automation/VbError.h"
#include "engine/FrameFile.h"
#include "engine/HotspotRecord.h"
#include "system/ValueFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        sys::ValueFileReader frame = sys::ValueFileReader::fromBytes(bytes);
        SoundChannelArray channels;
        double fadeDuration = 0;
        FrameTimerTransition timerTransition;
        ReadFrameFile(frame, {channels, fadeDuration, timerTransition});
    } catch (const automation::VbError &) {
    }
    sys::ValueFileReader hotspots = sys::ValueFileReader::fromBytes(bytes);
    for (int records = 0; !hotspots.atEnd() && records < 1000; ++records) {
        try {
            ReadHotspotRecord(hotspots);
        } catch (const automation::VbError &) {
        }
    }
    return 0;
}
