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
    bool isLoaded() const { return player_ != nullptr; }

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

    _fluid_hashtable_t *settings_ = nullptr;
    _fluid_synth_t *synth_ = nullptr;
    _fluid_audio_driver_t *driver_ = nullptr;
    _fluid_player_t *player_ = nullptr;
    int volume_ = 0;
    int repeats_ = 1; // 0 = without end
    int playsLeft_ = 1;
    bool seekPending_ = false;
    QTimer endPoll_;
    QTimer renderTimer_;
    QElapsedTimer renderClock_;
    qint64 renderedFrames_ = 0;
    std::vector<float> scratch_;
};

} // namespace media
