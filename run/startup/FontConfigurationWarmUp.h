#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// program loads its window system and builds the welcome window. The toolkit
// reads it when it first measures a text, and reading it (dozens of
// configuration files) is the largest single step of the start-up; read
// beforehand, the toolkit finds it ready.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp &) = delete;
    FontConfigurationWarmUp &operator=(const FontConfigurationWarmUp &) = delete;

    // Returns once the configuration is read. Call before the first text is
    // measured: a toolkit that found it half read would read it once more.
    void wait();

private:
    std::thread reader_;
};
