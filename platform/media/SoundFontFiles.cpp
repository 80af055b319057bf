#include "media/SoundFontFiles.h"

#include <QFile>

#include <fluidsynth.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace media {
namespace {

// Ends the soundfont's path in a subset's name, before the programs.
constexpr char kProgramsMark = '\n';

// One soundfont opened by the synthesizer: it reads the file's header and
// preset data once at load, then opens the file again on its own threads to
// read the samples of each instrument chosen.
struct OpenSoundFont {
    QFile file;
    std::shared_ptr<const SoundFontSubset> subset;
    qint64 position = 0;
    qint64 size() const { return subset ? subset->size() : file.size(); }
};

// The last subset made (none when the file is laid out otherwise), kept for
// the many openings that read samples.
std::shared_ptr<const SoundFontSubset> subsetFor(QFile &file, const std::string &name,
                                                 const MidiPrograms &programs) {
    static std::mutex lock;
    static std::string lastName;
    static std::shared_ptr<const SoundFontSubset> last;
    const std::lock_guard<std::mutex> guard(lock);
    if (name != lastName) {
        auto made = SoundFontSubset::of(file, programs);
        last = made ? std::make_shared<const SoundFontSubset>(std::move(*made)) : nullptr;
        lastName = name;
    }
    return last;
}

void *openSoundFont(const char *name) {
    const std::string full(name);
    const auto mark = full.rfind(kProgramsMark);
    auto font = std::make_unique<OpenSoundFont>();
    font->file.setFileName(QFile::decodeName(full.substr(0, mark).c_str()));
    if (!font->file.open(QIODevice::ReadOnly)) return nullptr;
    if (mark != std::string::npos) {
        const MidiPrograms programs(full.substr(mark + 1));
        // Every program: the whole file.
        if (!programs.all()) font->subset = subsetFor(font->file, full, programs);
    }
    return font.release();
}

int readSoundFont(void *into, fluid_long_long_t count, void *handle) {
    auto &font = *static_cast<OpenSoundFont *>(handle);
    if (count < 0 || font.position + count > font.size()) return FLUID_FAILED;
    const bool read =
        font.subset
            ? font.subset->read(font.file, font.position, static_cast<char *>(into), count)
            : font.file.seek(font.position) && font.file.read(static_cast<char *>(into), count) == count;
    if (!read) return FLUID_FAILED;
    font.position += count;
    return FLUID_OK;
}

int seekSoundFont(void *handle, fluid_long_long_t offset, int origin) {
    auto &font = *static_cast<OpenSoundFont *>(handle);
    const qint64 base = origin == SEEK_CUR ? font.position : origin == SEEK_END ? font.size() : 0;
    if (base + offset < 0 || base + offset > font.size()) return FLUID_FAILED;
    font.position = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellSoundFont(void *handle) {
    return static_cast<OpenSoundFont *>(handle)->position;
}

int closeSoundFont(void *handle) {
    delete static_cast<OpenSoundFont *>(handle);
    return FLUID_OK;
}

} // namespace

std::string soundFontSubsetName(const QString &path, const MidiPrograms &programs) {
    return QFile::encodeName(path).toStdString() + kProgramsMark + programs.to_string();
}

void addSoundFontSubsetLoader(fluid_synth_t *synth, fluid_settings_t *settings) {
    fluid_sfloader_t *loader = new_fluid_defsfloader(settings);
    if (!loader) return;
    fluid_sfloader_set_callbacks(loader, openSoundFont, readSoundFont, seekSoundFont, tellSoundFont,
                                 closeSoundFont);
    // The synthesizer owns its loaders.
    fluid_synth_add_sfloader(synth, loader);
}

} // namespace media
