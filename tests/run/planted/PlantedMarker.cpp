// Code a game folder could hold in place of a library or plug-in the player
// loads: once loaded, it adds a line to the file that PLANTED_MARKER_FILE
// names, so a test sees whether anything loaded it. Only C library calls,
// so that it needs no other library of its own.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void markLoaded() {
    const char *marker = std::getenv("PLANTED_MARKER_FILE");
    if (!marker) return;
    if (std::FILE *file = std::fopen(marker, "a")) {
        std::fputs("loaded\n", file);
        std::fclose(file);
    }
}

} // namespace
