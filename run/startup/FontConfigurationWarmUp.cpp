#include "startup/FontConfigurationWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontConfigurationWarmUp::FontConfigurationWarmUp() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: the toolkit reads the configuration itself.
    }
}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    wait();
}

void FontConfigurationWarmUp::wait() {
    if (reader_.joinable()) reader_.join();
}
