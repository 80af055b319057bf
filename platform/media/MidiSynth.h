#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

namespace media {

// A MIDI file player: one FluidSynth synthesizer with the General MIDI
// soundfont, heard through FluidSynth's own audio driver. Without a sound
// card (or with null outputs) the synthesizer is rendered in real time into
// nothing, so the file still takes its time and ends.
class MidiSynth : public QObject {
    Q_OBJECT
public:
    explicit MidiSynth(QObject *parent = nullptr);
    ~MidiSynth() override;

    // True when the file starts like a Standard MIDI File.
    static bool isMidiFile(const QString &path);

    // Prepares the file; it sounds after start(). `repeats` is the number of
    // plays, 0 without end. Throws automation::VbError for a file that cannot
    // be read or a synthesizer that cannot be set up.
    void load(const QString &path, int repeats);
    void start();
    // Silences and forgets the file.
    void unload();
    bool isLoaded() const { return m_player != nullptr; }

    void setVolume(int hundredthsDb);
    // Changes the number of plays of the loaded file, counted from the
    // current play; 0 = without end.
    void setRepeats(int repeats);

signals:
    void endReached();

private:
    void ensureSynth();
    void renderSilently();
    void checkEnd();

    _fluid_hashtable_t *m_settings = nullptr;
    _fluid_synth_t *m_synth = nullptr;
    _fluid_audio_driver_t *m_driver = nullptr;
    _fluid_player_t *m_player = nullptr;
    int m_volume = 0;
    int m_repeats = 1; // 0 = without end
    int m_playsLeft = 1;
    bool m_seekPending = false;
    QTimer m_endPoll;
    QTimer m_renderTimer;
    QElapsedTimer m_renderClock;
    qint64 m_renderedFrames = 0;
    std::vector<float> m_scratch;
};

} // namespace media
