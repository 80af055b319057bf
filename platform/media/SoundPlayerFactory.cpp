#include "media/SoundPlayer.h"
#include "media/SoundPlayerInterface.h"

namespace media {
namespace {
SoundPlayerFactory &factory() {
    static SoundPlayerFactory instance;
    return instance;
}
} // namespace

void setSoundPlayerFactory(SoundPlayerFactory newFactory) {
    factory() = std::move(newFactory);
}

std::unique_ptr<SoundPlayerInterface> createSoundPlayer() {
    if (factory()) return factory()();
    return std::make_unique<SoundPlayer>();
}

} // namespace media
