#include "display/XRandRBackEnd.h"

#include "display/EmergencyRestore.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace display {

namespace {

// A reply xcb allocated, freed with it.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply *reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The screen-size requests with refresh rates need RandR 1.1.
bool negotiateRandR(xcb_connection_t *connection) {
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!extension || !extension->present) return false;
    auto version = own(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION),
        nullptr));
    return version && (version->major_version > 1 || version->minor_version >= 1);
}

xcb_connection_t *open(const QString &displayName) {
    const QByteArray name = displayName.toLocal8Bit();
    xcb_connection_t *connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    if (!negotiateRandR(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}

} // namespace

std::unique_ptr<XRandRBackEnd> XRandRBackEnd::connect(const QString &displayName) {
    xcb_connection_t *connection = open(displayName);
    if (!connection) return nullptr;
    std::unique_ptr<XRandRBackEnd> backEnd(new XRandRBackEnd(connection, displayName));
    if (backEnd->opening_.width <= 0) return nullptr;
    return backEnd;
}

XRandRBackEnd::XRandRBackEnd(xcb_connection_t *connection, const QString &displayName)
    : connection_(connection), displayName_(displayName) {
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    depth_ = screen->root_depth;
    randrOpcode_ = xcb_get_extension_data(connection_, &xcb_randr_id)->major_opcode;
    if (const auto state = screenState(connection_, root_); state && state->sizeId < state->sizes.size()) {
        const Size &size = state->sizes[state->sizeId];
        opening_ = {size.width, size.height, depth_, state->rate};
        openingRotation_ = state->rotation;
    }
}

XRandRBackEnd::~XRandRBackEnd() {
    // The emergency connection goes with the back end: nothing may write to
    // a closed socket any more.
    disarmEmergencyRestore();
    if (emergency_) xcb_disconnect(emergency_);
    xcb_disconnect(connection_);
}

std::optional<XRandRBackEnd::ScreenState> XRandRBackEnd::screenState(xcb_connection_t *connection,
                                                                     uint32_t root) {
    auto info = own(
        xcb_randr_get_screen_info_reply(connection, xcb_randr_get_screen_info(connection, root), nullptr));
    if (!info) return std::nullopt;
    ScreenState state{info->config_timestamp, info->sizeID, info->rotation, info->rate, {}};
    const xcb_randr_screen_size_t *sizes = xcb_randr_get_screen_info_sizes(info.get());
    xcb_randr_refresh_rates_iterator_t rates = xcb_randr_get_screen_info_rates_iterator(info.get());
    for (int i = 0; i < info->nSizes; ++i) {
        Size size{sizes[i].width, sizes[i].height, {}};
        // A server that knows no rates for its sizes sends none at all.
        if (rates.rem > 0) {
            const uint16_t *rate = xcb_randr_refresh_rates_rates(rates.data);
            size.rates.assign(rate, rate + xcb_randr_refresh_rates_rates_length(rates.data));
            xcb_randr_refresh_rates_next(&rates);
        }
        state.sizes.push_back(std::move(size));
    }
    return state;
}

std::vector<DisplayModeRecord> XRandRBackEnd::modes() {
    std::vector<DisplayModeRecord> list;
    const auto state = screenState(connection_, root_);
    if (!state) return list;
    for (const Size &size : state->sizes) {
        if (size.rates.empty()) list.push_back({size.width, size.height, depth_, 0});
        for (const uint16_t rate : size.rates)
            list.push_back({size.width, size.height, depth_, rate});
    }
    return list;
}

std::optional<DisplayModeRecord> XRandRBackEnd::storedSettings() {
    return opening_;
}

std::optional<DisplayModeRecord> XRandRBackEnd::mode(int index) {
    const std::vector<DisplayModeRecord> list = modes();
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[index];
}

ChangeResult XRandRBackEnd::apply(const DisplayModeRecord &record, uint32_t fields) {
    const auto state = screenState(connection_, root_);
    if (!state) return ChangeResult::Failed;
    int sizeId = -1;
    for (std::size_t i = 0; i < state->sizes.size(); ++i)
        if (state->sizes[i].width == record.width && state->sizes[i].height == record.height)
            sizeId = static_cast<int>(i);
    if (sizeId < 0) return ChangeResult::BadMode;
    // Rate 0 lets the server choose; so does a rate the size does not offer.
    uint16_t rate = 0;
    if (fields & DisplayFrequency)
        for (const uint16_t offered : state->sizes[sizeId].rates)
            if (offered == record.frequency) rate = offered;
    const bool backToOpening = record.width == opening_.width && record.height == opening_.height &&
                               (rate == 0 || rate == opening_.frequency);
    // A mode the program sets must be one it can put back however it ends;
    // the connection for that is opened with the first change away from the
    // desktop's mode, as most runs never change it.
    if (!backToOpening && !emergency_) {
        emergency_ = open(displayName_);
        if (!emergency_) return ChangeResult::NoRestoreConnection;
    }
    const uint16_t rotation = sizeId == state->sizeId ? state->rotation : openingRotation_;
    auto reply = own(xcb_randr_set_screen_config_reply(
        connection_,
        xcb_randr_set_screen_config(connection_, root_, XCB_CURRENT_TIME, state->configTimestamp,
                                    static_cast<uint16_t>(sizeId), rotation, rate),
        nullptr));
    if (!reply || reply->status != XCB_RANDR_SET_CONFIG_SUCCESS) return ChangeResult::Failed;
    if (backToOpening)
        disarmEmergencyRestore();
    else
        prepareEmergencyRestore();
    return ChangeResult::Successful;
}

void XRandRBackEnd::prepareEmergencyRestore() {
    const auto state = screenState(emergency_, root_);
    if (!state) return;
    for (std::size_t i = 0; i < state->sizes.size(); ++i) {
        if (state->sizes[i].width != opening_.width || state->sizes[i].height != opening_.height) continue;
        xcb_randr_set_screen_config_request_t request{};
        request.major_opcode = randrOpcode_;
        request.minor_opcode = XCB_RANDR_SET_SCREEN_CONFIG;
        request.length = sizeof request / 4;
        request.window = root_;
        request.timestamp = XCB_CURRENT_TIME;
        request.config_timestamp = state->configTimestamp;
        request.sizeID = static_cast<uint16_t>(i);
        request.rotation = openingRotation_;
        request.rate = static_cast<uint16_t>(opening_.frequency);
        // Everything xcb had to send on this connection is out: the socket
        // carries nothing but this request from now on.
        xcb_flush(emergency_);
        armEmergencyRestore(xcb_get_file_descriptor(emergency_), &request, sizeof request,
                            sizeof(xcb_randr_set_screen_config_reply_t));
        return;
    }
}

QSize XRandRBackEnd::desktopSize() {
    auto geometry = own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

} // namespace display
