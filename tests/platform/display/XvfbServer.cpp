/*
 * Runs an Xvfb as a child process, learns its display number through a pipe and keeps one xcb
 * connection to it for the queries. The constructor doesn't throw: a failed step leaves its reason
 * in why_, and display_ stays empty unless the server could be reached. The queries send a
 * request, wait for the reply and turn a missing reply into false or an empty value. The
 * destructor closes the connection before it ends the child. Apart from that, DisplayVariable
 * swaps the DISPLAY variable for the length of a scope.
 */
#include "XvfbServer.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Xvfb writes its display number to this descriptor once it accepts clients.
// It may take long on a loaded machine.
constexpr int kStartDeadlineMs = 30000;

// xcb hands out replies and errors allocated with malloc, which the caller has to free. A null
// reply is fine: unique_ptr doesn't call the deleter for it.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> own(Reply *reply) {
    return {reply, &std::free};
}

} // namespace

XvfbServer::XvfbServer() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        why_ = QStringLiteral("Xvfb is not installed");
        return;
    }
    int ready[2];
    if (pipe(ready) != 0) {
        why_ = QStringLiteral("no pipe for Xvfb");
        return;
    }
    // Both strings are built before the fork, so the child needs no allocation between fork and
    // exec.
    const QByteArray path = program.toLocal8Bit();
    const QByteArray fd = QByteArray::number(ready[1]);
    const pid_t test = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // The child keeps the write end, which stays open across exec and is the descriptor named
        // to Xvfb.
        close(ready[0]);
        // The server ends with the test program, however that ends (a death
        // test's child leaves without its destructors): one left behind would
        // hold the test's output open.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The test may have ended before prctl took effect, and then no signal would come. A
        // parent other than the recorded one shows that case.
        if (getppid() != test) _exit(0);
        // With -displayfd the server picks a free number itself. -noreset keeps it from resetting
        // when its last client leaves.
        execl(path.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24",
              "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        // Reached only when exec fails. _exit skips the exit handlers and buffered output copied
        // from the test; the pipe closes, and the parent finds no number.
        _exit(127);
    }
    // Without this the parent would itself hold a write end open, and a server that died early
    // would not show as end of file but only after the whole deadline.
    close(ready[1]);
    QByteArray number;
    pollfd readable{ready[0], POLLIN, 0};
    // Collects the digits up to the newline: "99\n" gives "99". The deadline counts anew for each
    // character, and end of file or a failed poll ends the loop as well.
    while (poll(&readable, 1, kStartDeadlineMs) > 0) {
        char c;
        if (read(ready[0], &c, 1) != 1 || c == '\n') break;
        number.append(c);
    }
    close(ready[0]);
    if (number.isEmpty()) {
        why_ = QStringLiteral("Xvfb did not start");
        return;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number);
    // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
    // destructor disconnects in that case too.
    connection_ = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        why_ = QStringLiteral("no connection to Xvfb");
        display_.clear();
        return;
    }
    // Version 1.2 is the one that brought outputs and the creation of modes, which addMode() uses.
    auto version =
        own(xcb_randr_query_version_reply(connection_, xcb_randr_query_version(connection_, 1, 2), nullptr));
    // display_ stays set here, so running() remains true with a reason in why().
    if (!version) why_ = QStringLiteral("Xvfb has no RandR");
}

XvfbServer::~XvfbServer() {
    if (connection_) xcb_disconnect(connection_);
    // pid_ is -1 when no child was started, and kill(-1) would signal every process the user may
    // signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waits until the server is gone and collects its status, so no zombie is left.
        waitpid(pid_, nullptr, 0);
    }
}

// Creates the mode and attaches it to the first output. The screen keeps its current mode; the new
// one is merely on offer.
bool XvfbServer::addMode(uint16_t width, uint16_t height) {
    if (!connection_) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    auto resources = own(xcb_randr_get_screen_resources_reply(
        connection_, xcb_randr_get_screen_resources(connection_, root), nullptr));
    if (!resources || resources->num_outputs == 0) return false;
    const xcb_randr_output_t output = xcb_randr_get_screen_resources_outputs(resources.get())[0];
    // Blanking as in the common timings for 60 Hz.
    xcb_randr_mode_info_t info{};
    info.width = width;
    info.height = height;
    // For 800 x 600 the totals are 1066 and 630, so the dot clock is 1066 x 630 x 60 = 40294800,
    // which gives 60 frames a second.
    info.htotal = static_cast<uint16_t>(width * 4 / 3);
    info.vtotal = static_cast<uint16_t>(height + height / 20);
    info.dot_clock = static_cast<uint32_t>(info.htotal) * info.vtotal * 60;
    // The sync pulses have to lie between the visible size and the total: 808 to 816 of 1066
    // across, 601 to 602 of 630 down.
    info.hsync_start = width + 8;
    info.hsync_end = width + 16;
    info.vsync_start = height + 1;
    info.vsync_end = height + 2;
    const QByteArray name = QByteArray::number(width) + "x" + QByteArray::number(height);
    info.name_len = static_cast<uint16_t>(name.size());
    auto created = own(xcb_randr_create_mode_reply(
        connection_, xcb_randr_create_mode(connection_, root, info, name.size(), name.constData()), nullptr));
    if (!created) return false;
    // Adding a mode to an output has no reply, so success shows only as the absence of an error.
    auto error = own(xcb_request_check(
        connection_, xcb_randr_add_output_mode_checked(connection_, output, created->mode)));
    return !error;
}

// Reads the root window's geometry, since the size in the connection's setup data is the one from
// connecting and doesn't follow a mode change. On false the two arguments keep their values.
bool XvfbServer::screenSize(uint16_t &width, uint16_t &height) {
    if (!connection_) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root), nullptr));
    if (!geometry) return false;
    width = geometry->width;
    height = geometry->height;
    return true;
}

uint32_t XvfbServer::atom(const char *name) {
    // The 0 lets the server create a name it doesn't know yet, so none comes back only when the
    // request fails.
    auto reply = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString XvfbServer::windowTitle(uint32_t window) {
    if (!connection_) return {};
    const xcb_atom_t name = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    // The length counts units of four bytes, so at most 4096 bytes of a title are read. A property
    // that is absent or of another type gives an empty value, not a null reply.
    auto property = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, utf8, 0, 1024), nullptr));
    if (!property) return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(property.get())),
                             xcb_get_property_value_length(property.get()));
}

bool XvfbServer::hasWindowManager() {
    if (!connection_) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    auto property = own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // A root window without the property still gets a reply, of length 0, so the length has to be
    // tested as well.
    return property && xcb_get_property_value_length(property.get()) > 0;
}

QRect XvfbServer::outerGeometry(uint32_t window) {
    if (!connection_) return {};
    // Up to the child of the root that holds the window: the frame, if any.
    for (;;) {
        // The root window itself has no parent: the next round asks for window 0, gets no reply
        // and returns the null rectangle.
        auto tree = own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree) return {};
        if (tree->parent == tree->root) break;
        window = tree->parent;
    }
    auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return {};
    // X gives the width and height without the border, while x and y are the border's outer
    // corner. A window 100 wide with a border of 2 comes out 104 wide.
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

QString XvfbServer::absentDisplay() {
    // Counts up past numbers whose socket file exists: with X900 present the answer is ":901".
    int number = 900;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

// The old value is read in the initialisers, before the body overwrites it. wasSet_ is kept apart
// because qgetenv returns an empty array both for an unset and for an empty variable; the
// destructor removes the first and puts back the second.
DisplayVariable::DisplayVariable(const QString &display)
    : wasSet_(qEnvironmentVariableIsSet("DISPLAY")), was_(qgetenv("DISPLAY")) {
    qputenv("DISPLAY", display.toLocal8Bit());
}

DisplayVariable::~DisplayVariable() {
    if (wasSet_)
        qputenv("DISPLAY", was_);
    else
        qunsetenv("DISPLAY");
}
