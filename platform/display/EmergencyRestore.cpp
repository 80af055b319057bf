#include "display/EmergencyRestore.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace display {

namespace {

// Written only on the user-interface thread while `armed` is false, read by
// the handlers only while it is true.
unsigned char request_[kMaxRequestSize];
std::size_t requestSize_ = 0;
std::size_t replySize_ = 0;
int socket_ = -1;
volatile sig_atomic_t armed_ = 0;

// How long the end of the program waits for the server's answer.
constexpr int kReplyWaitMs = 1000;

// Crash signals, and the signals with which a session or a user ends the
// program.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP, SIGQUIT};
struct sigaction previous_[sizeof(kSignals) / sizeof(kSignals[0])];

void onSignal(int signal) {
    runEmergencyRestore();
    // The signal then takes the course it had before: the previous handler's,
    // or the default one (a core dump, the end of the program) once the
    // handler returns and the raised signal is delivered.
    for (std::size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i)
        if (kSignals[i] == signal) sigaction(signal, &previous_[i], nullptr);
    raise(signal);
}

void installOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i)
        sigaction(kSignals[i], &action, &previous_[i]);
    std::atexit(runEmergencyRestore);
}

bool writeAll(int fd, const unsigned char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void awaitReply(int fd, std::size_t size) {
    unsigned char reply[64];
    int waited = 0;
    while (size > 0 && waited < kReplyWaitMs) {
        pollfd readable{fd, POLLIN, 0};
        const int ready = poll(&readable, 1, 50);
        waited += 50;
        if (ready < 0 && errno != EINTR) return;
        if (ready <= 0) continue;
        const ssize_t got = read(fd, reply, size < sizeof reply ? size : sizeof reply);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        size -= static_cast<std::size_t>(got);
    }
}

} // namespace

void armEmergencyRestore(int socket, const void *request, std::size_t size, std::size_t replySize) {
    if (size > kMaxRequestSize || socket < 0) return;
    armed_ = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(request_, request, size);
    requestSize_ = size;
    replySize_ = replySize;
    socket_ = socket;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    armed_ = 1;
    installOnce();
}

void disarmEmergencyRestore() {
    armed_ = 0;
}

bool emergencyRestoreArmed() {
    return armed_ != 0;
}

void runEmergencyRestore() {
    if (!armed_) return;
    // Once only, whichever way out comes first.
    armed_ = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (writeAll(socket_, request_, requestSize_)) awaitReply(socket_, replySize_);
}

} // namespace display
