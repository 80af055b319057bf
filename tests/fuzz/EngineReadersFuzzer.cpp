// The frame-file, hotspot, action, text-label and rippling-water readers on
// arbitrary bytes, and the wave drawn with whatever the water file holds:
// they may raise the runtime's errors, never crash or hang.
#include "automation/VbError.h"
#include "core/ActionRecord.h"
#include "core/FrameFile.h"
#include "core/HotspotRecord.h"
#include "core/TextLabelRecord.h"
#include "effects/RipplingWaterFile.h"
#include "effects/WaveRoutine.h"
#include "system/ValueFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// Takes every effect an action applies while it is read, and keeps none.
class IgnoredEffects final : public ActionRecordEffects {
public:
    void ChangeVariable(const QString &, int16_t) override {}
    void RemoveHotspotOrItem() override {}
    void StopMusic() override {}
    void StopAllSounds() override {}
    void SetFadeDuration(double) override {}
    void WriteChannelEntry(int, const SoundChannelEntryValues &) override {}
};

} // namespace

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
    sys::ValueFileReader actions = sys::ValueFileReader::fromBytes(bytes);
    IgnoredEffects effects;
    for (int records = 0; !actions.atEnd() && records < 1000; ++records) {
        try {
            ReadActionRecord(actions, effects);
            SkipPastSeparator(actions, true);
        } catch (const automation::VbError &) {
            break;
        }
    }
    sys::ValueFileReader labels = sys::ValueFileReader::fromBytes(bytes);
    for (int records = 0; !labels.atEnd() && records < 1000; ++records)
        ReadTextLabelRecord(labels);
    try {
        sys::ValueFileReader water = sys::ValueFileReader::fromBytes(bytes);
        const RipplingWaterFile file = ReadRipplingWaterFile(water);
        QImage region(16, 8, QImage::Format_RGB32);
        region.fill(Qt::gray);
        QImage wave = region;
        WaveInputs inputs;
        inputs.amplitude = file.RippleParam;
        inputs.phase = WavePhase(file.RippleSpeed, file.RippleReverse, 1000);
        DrawWave(wave, region, file.Width, file.Height, inputs);
        DrawMasked(wave, region, region, file.Width, file.Height);
    } catch (const automation::VbError &) {
    }
    return 0;
}
