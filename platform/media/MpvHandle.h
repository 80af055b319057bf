#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

struct mpv_handle;
struct mpv_event;

namespace media {

// One libmpv player instance. Its events are handled on the thread that owns
// this object (the user-interface thread): mpv's wakeup callback only queues
// a call here. Destroying it stops playback and waits for mpv's threads.
class MpvHandle : public QObject {
    Q_OBJECT
public:
    enum class Purpose { Sound, Video };
    // Throws automation::VbError when libmpv cannot be set up.
    explicit MpvHandle(Purpose purpose, QObject *parent = nullptr);
    ~MpvHandle() override;

    mpv_handle *raw() const { return mpv_; }

    // Opens the file and waits, at most `timeoutMs`, until mpv has either
    // opened it or given up; it plays at once unless "pause" is set. Throws automation::VbError (53 for a
    // file that does not exist, 321 for one mpv cannot play) and leaves nothing loaded. `repeats` is the
    // number of plays, 0 without end; the file opens at `startSeconds`.
    void load(const QString &path, int repeats, double startSeconds = 0.0, int timeoutMs = 8000);
    // Unloads the file; no end is reported for it.
    void unload();
    bool isLoaded() const { return entry_ != 0; }

    void setPaused(bool paused) { setFlag("pause", paused); }
    void setFlag(const char *name, bool on);
    bool getFlag(const char *name) const;
    void setRepeats(int repeats);
    void setDouble(const char *name, double value);
    double getDouble(const char *name, double fallback = 0.0) const;
    std::int64_t getInt(const char *name, std::int64_t fallback = 0) const;
    void seekTo(double seconds);

signals:
    // The loaded file played to its end, all repeats included. With
    // keep-open (videos) the last picture stays and the file stays loaded.
    void endReached();

private:
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void reportEnd();

    mpv_handle *mpv_ = nullptr;
    Purpose purpose_;
    // Playlist entry of the file we loaded; 0 = none. Events of older entries
    // (a replaced file reporting its end late) are ignored.
    std::int64_t entry_ = 0;
    bool entryStarted_ = false;
    bool entryOpened_ = false;
    bool entryFailed_ = false;
    int entryError_ = 0;
    // Bumped by every load and unload, so a late end report of an older file
    // is dropped.
    quint64 generation_ = 0;
};

} // namespace media
