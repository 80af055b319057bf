#include "media/NullOutputs.h"

#include <QString>
#include <QtGlobal>

#include <atomic>

namespace media {
namespace {
// -1 = not decided yet: the environment decides on first use.
std::atomic<int> g_nullOutputs{-1};
} // namespace

void setNullOutputs(bool on) {
    g_nullOutputs = on ? 1 : 0;
}

bool nullOutputs() {
    int value = g_nullOutputs.load();
    if (value < 0) {
        value = qEnvironmentVariable("PLAYER_MEDIA_NULL_OUTPUT") == QLatin1String("1") ? 1 : 0;
        g_nullOutputs = value;
    }
    return value == 1;
}

} // namespace media
