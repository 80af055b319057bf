#pragma once

#include "media/SoundFontSubset.h"

#include <QString>

#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace media {

// The name under which the synthesizer loads the soundfont at `path` with
// the presets of `programs` only (SoundFontSubset).
std::string soundFontSubsetName(const QString &path, const MidiPrograms &programs);

// Makes the synthesizer read soundfonts through the subsets their names ask
// for; its own loader takes the other names. Called once, before the
// synthesizer loads a soundfont.
void addSoundFontSubsetLoader(_fluid_synth_t *synth, _fluid_hashtable_t *settings);

} // namespace media
