#include "media/MpvHandle.h"

#include "automation/VbError.h"
#include "forms/HandlerGuard.h"
#include "media/NullOutputs.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaObject>

#include <mpv/client.h>

#include <clocale>

namespace media {
namespace {

void setOption(mpv_handle *mpv, const char *name, const char *value) {
    mpv_set_option_string(mpv, name, value);
}

QString loopFileValue(int repeats) {
    if (repeats <= 0) return QStringLiteral("inf");
    if (repeats == 1) return QStringLiteral("no");
    // mpv counts the plays after the first one.
    return QString::number(repeats - 1);
}

} // namespace

MpvHandle::MpvHandle(Purpose purpose, QObject *parent) : QObject(parent), m_purpose(purpose) {
    // libmpv refuses to start under a locale whose decimal separator is not
    // "."; Qt sets the user's locale at start-up, and Qt itself never relies
    // on the C library's numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    m_mpv = mpv_create();
    if (!m_mpv)
        throw automation::VbError(automation::errc::CannotCreateObject,
                                  QStringLiteral("The media player could not be started."));

    setOption(m_mpv, "config", "no");
    // None of mpv's own scripts and overlays: they cost time at every start.
    setOption(m_mpv, "load-scripts", "no");
    setOption(m_mpv, "ytdl", "no");
    setOption(m_mpv, "osc", "no");
    setOption(m_mpv, "load-stats-overlay", "no");
    setOption(m_mpv, "load-osd-console", "no");
    setOption(m_mpv, "load-auto-profiles", "no");
    setOption(m_mpv, "input-default-bindings", "no");
    setOption(m_mpv, "input-vo-keyboard", "no");
    setOption(m_mpv, "resume-playback", "no");
    setOption(m_mpv, "idle", "yes");
    setOption(m_mpv, "hwdec", "no");
    setOption(m_mpv, "audio-display", "no");
    setOption(m_mpv, "sub-auto", "no");
    // A game's media files are local files: a file that is really a playlist
    // or a reference is not followed, and the demuxers may open no other
    // file or address on their own (network addresses above all).
    setOption(m_mpv, "access-references", "no");
    setOption(m_mpv, "load-unsafe-playlists", "no");
    setOption(m_mpv, "demuxer-lavf-o", "protocol_whitelist=file");
    // Without a sound card (or under test) playback still runs, timed by the
    // null output, so play states and ends behave the same.
    if (nullOutputs() || mpv_set_option_string(m_mpv, "ao", "pipewire,pulse,alsa,null") < 0)
        setOption(m_mpv, "ao", "null");
    if (nullOutputs()) {
        // Small buffers keep the null output's pace close to real time.
        setOption(m_mpv, "audio-buffer", "0.02");
        setOption(m_mpv, "ao-null-buffer", "0.02");
    }
    if (purpose == Purpose::Sound) {
        setOption(m_mpv, "vid", "no");
        setOption(m_mpv, "vo", "null");
        setOption(m_mpv, "keep-open", "no");
    } else {
        setOption(m_mpv, "vo", "libmpv");
        // The last picture stays at the end, and the picture fills the widget
        // whatever its proportions.
        setOption(m_mpv, "keep-open", "yes");
        setOption(m_mpv, "keepaspect", "no");
    }

    if (mpv_initialize(m_mpv) < 0) {
        mpv_terminate_destroy(m_mpv);
        m_mpv = nullptr;
        throw automation::VbError(automation::errc::CannotCreateObject,
                                  QStringLiteral("The media player could not be started."));
    }
    if (purpose == Purpose::Video) mpv_observe_property(m_mpv, 0, "eof-reached", MPV_FORMAT_FLAG);

    // Called on mpv's threads: only queue the work for this object's thread.
    mpv_set_wakeup_callback(
        m_mpv,
        [](void *context) {
            auto *self = static_cast<MpvHandle *>(context);
            QMetaObject::invokeMethod(
                self, [self] { self->drainEvents(); }, Qt::QueuedConnection);
        },
        this);
}

MpvHandle::~MpvHandle() {
    // After this returns mpv calls nothing back; calls already queued are
    // dropped with this object.
    if (m_mpv) mpv_terminate_destroy(m_mpv);
}

void MpvHandle::load(const QString &path, int repeats, int timeoutMs) {
    unload();
    if (!QFileInfo(path).isFile())
        throw automation::VbError(automation::errc::FileNotFound,
                                  QStringLiteral("File not found: \"%1\"").arg(path));

    setRepeats(repeats);
    const QByteArray file = path.toUtf8();
    const char *command[] = {"loadfile", file.constData(), "replace", nullptr};
    mpv_node result;
    if (mpv_command_ret(m_mpv, command, &result) < 0)
        throw automation::VbError(automation::errc::InvalidFileFormat,
                                  QStringLiteral("Cannot play the media file \"%1\".").arg(path));
    if (result.format == MPV_FORMAT_NODE_MAP) {
        for (int i = 0; i < result.u.list->num; ++i) {
            if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
                result.u.list->values[i].format == MPV_FORMAT_INT64)
                m_entry = result.u.list->values[i].u.int64;
        }
    }
    mpv_free_node_contents(&result);
    ++m_generation;

    // Wait here, without running other window messages, so the caller reads
    // the true state as soon as this returns.
    QElapsedTimer clock;
    clock.start();
    while (!m_entryOpened && !m_entryFailed && clock.elapsed() < timeoutMs) {
        const double left = (timeoutMs - clock.elapsed()) / 1000.0;
        const mpv_event *event = mpv_wait_event(m_mpv, left > 0 ? left : 0);
        if (event->event_id != MPV_EVENT_NONE) handleEvent(*event);
    }
    if (m_entryOpened) return;

    const QString reason = m_entryFailed ? QString::fromUtf8(mpv_error_string(m_entryError))
                                         : QStringLiteral("it did not open in time");
    unload();
    throw automation::VbError(automation::errc::InvalidFileFormat,
                              QStringLiteral("Cannot play the media file \"%1\": %2.").arg(path, reason));
}

void MpvHandle::unload() {
    ++m_generation;
    const bool wasLoaded = m_entry != 0;
    m_entry = 0;
    m_entryStarted = false;
    m_entryOpened = false;
    m_entryFailed = false;
    m_entryError = 0;
    if (wasLoaded) {
        const char *command[] = {"stop", nullptr};
        mpv_command(m_mpv, command);
    }
}

void MpvHandle::setFlag(const char *name, bool on) {
    int flag = on ? 1 : 0;
    mpv_set_property(m_mpv, name, MPV_FORMAT_FLAG, &flag);
}

bool MpvHandle::getFlag(const char *name) const {
    int flag = 0;
    return mpv_get_property(m_mpv, name, MPV_FORMAT_FLAG, &flag) >= 0 && flag != 0;
}

void MpvHandle::setRepeats(int repeats) {
    mpv_set_property_string(m_mpv, "loop-file", loopFileValue(repeats).toLatin1().constData());
}

void MpvHandle::setDouble(const char *name, double value) {
    mpv_set_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value);
}

double MpvHandle::getDouble(const char *name, double fallback) const {
    double value = 0;
    return mpv_get_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value) >= 0 ? value : fallback;
}

std::int64_t MpvHandle::getInt(const char *name, std::int64_t fallback) const {
    std::int64_t value = 0;
    return mpv_get_property(m_mpv, name, MPV_FORMAT_INT64, &value) >= 0 ? value : fallback;
}

void MpvHandle::seekTo(double seconds) {
    const QByteArray target = QByteArray::number(seconds, 'f', 3);
    const char *command[] = {"seek", target.constData(), "absolute+exact", nullptr};
    mpv_command(m_mpv, command);
}

void MpvHandle::drainEvents() {
    if (!m_mpv) return;
    for (;;) {
        const mpv_event *event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE) break;
        handleEvent(*event);
    }
}

void MpvHandle::handleEvent(const mpv_event &event) {
    switch (event.event_id) {
        case MPV_EVENT_START_FILE: {
            const auto *start = static_cast<const mpv_event_start_file *>(event.data);
            if (m_entry != 0 && start->playlist_entry_id == m_entry) m_entryStarted = true;
            break;
        }
        case MPV_EVENT_FILE_LOADED:
            if (m_entryStarted) m_entryOpened = true;
            break;
        case MPV_EVENT_END_FILE: {
            const auto *end = static_cast<const mpv_event_end_file *>(event.data);
            if (m_entry == 0 || end->playlist_entry_id != m_entry) break;
            if (end->reason == MPV_END_FILE_REASON_ERROR && !m_entryOpened) {
                m_entryFailed = true;
                m_entryError = end->error;
                break;
            }
            if (end->reason == MPV_END_FILE_REASON_EOF || end->reason == MPV_END_FILE_REASON_ERROR) {
                m_entry = 0;
                m_entryStarted = m_entryOpened = false;
                reportEnd();
            }
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto *property = static_cast<const mpv_event_property *>(event.data);
            if (m_entryOpened && property->format == MPV_FORMAT_FLAG &&
                qstrcmp(property->name, "eof-reached") == 0 && *static_cast<int *>(property->data))
                reportEnd();
            break;
        }
        default: break;
    }
}

void MpvHandle::reportEnd() {
    // Delivered from the event loop, not from inside a load or a wait, and
    // dropped when another file was loaded meanwhile.
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation)
                forms::guardHandler("media end of file", [this] { emit endReached(); });
        },
        Qt::QueuedConnection);
}

} // namespace media
