#pragma once

// Marks a shared library as a control library built for this player. The
// player reads the library's ELF dynamic symbols before loading it and loads
// only libraries that export this marker. Use once, at namespace scope, in
// one source file of the library.
#define PLAYER_CONTROL_LIBRARY()                                                                             \
    extern "C" __attribute__((visibility("default"))) const int player_control_library = 1;
