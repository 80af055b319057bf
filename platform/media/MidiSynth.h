#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "forms/Timer.h"
#include "media/SilentMidiOutput.h"
#include "media/SoundFontSubset.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

namespace media {

// A MIDI file player: one FluidSynth synthesizer with the General MIDI
// soundfont, heard through FluidSynth's own audio driver. Without a sound
// card (or with null outputs) the synthesizer is rendered in real time into
// nothing on a thread of its own (SilentMidiOutput), so the file still takes
// its time and ends.
//
// The synthesizer is made when a file is loaded, with the soundfont's presets
// of the programs the file chooses (and of the files before it), and given
// back once no file has played for `kSynthKeptIdleMs`: a game changing its
// music from frame to frame keeps it, a game that has stopped its music does
// not hold it on.
class MidiSynth : public QObject {
    Q_OBJECT
public:
    explicit MidiSynth(QObject *parent = nullptr);
    ~MidiSynth() override;

    // True when the file starts like a Standard MIDI File.
    static bool isMidiFile(const QString &path);

    // Prepares the file; it sounds after start(). `repeats` is the number of
    // plays, 0 without end. Throws automation::VbError for a file that cannot
    // be read, one larger than sys::kLargestMidiFileBytes (the file is read
    // whole, here and by the synthesizer's player; real MIDI files take
    // kilobytes, the longest a few megabytes), or a synthesizer that cannot be
    // set up.
    void load(const QString &path, int repeats);
    void start();
    // Silences and forgets the file.
    void unload();
    bool isLoaded() const { return player_ != nullptr; }

    void setVolume(int hundredthsDb);
    // Changes the number of plays of the loaded file, counted from the
    // current play; 0 = without end.
    void setRepeats(int repeats);

    static constexpr int kSampleRate = 44100;
    // How long the synthesizer is kept after the last file stopped or ended.
    static constexpr int kSynthKeptIdleMs = 10000;
    // True while the synthesizer and its soundfont are in memory.
    bool hasSynth() const { return synth_ != nullptr; }

signals:
    void endReached();

private:
    void ensureSynth();
    // Loads the soundfont again when the programs are not all in the
    // presets loaded.
    void ensurePrograms(const MidiPrograms &programs);
    // Frees the synthesizer, its soundfont and its audio driver; the next
    // load makes them again.
    void releaseSynth();
    void releaseWhenIdle();
    void checkEnd();

    _fluid_hashtable_t *settings_ = nullptr;
    _fluid_synth_t *synth_ = nullptr;
    _fluid_audio_driver_t *driver_ = nullptr;
    _fluid_player_t *player_ = nullptr;
    QString soundFont_;
    // The soundfont loaded (its FluidSynth number, -1 = none) and the
    // programs whose presets it holds.
    int fontId_ = -1;
    MidiPrograms fontPrograms_;
    int volume_ = 0;
    int repeats_ = 1; // 0 = without end
    int playsLeft_ = 1;
    bool seekPending_ = false;
    QTimer endPoll_;
    forms::Timer idleRelease_;
    SilentMidiOutput silentOutput_;
};

} // namespace media
