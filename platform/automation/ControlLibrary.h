#pragma once

// The mark of a control library built for this player. Every library a game
// ships in its RADuzi folder places PLAYER_CONTROL_LIBRARY() once at namespace
// scope in one of its source files, besides its
// `extern "C" long DllRegisterServer()` entry. The player reads the library's
// dynamic symbols from the file before loading it and loads only libraries
// that export this mark, so that no code of any other shared object runs.

// The name of the exported mark, as the player looks it up.
#define PLAYER_CONTROL_LIBRARY_SYMBOL "player_control_library"

// Defines the exported mark: an `extern "C"` const int of value 1 with default
// visibility, so it stays in the dynamic symbol table whatever the library's
// visibility settings.
#define PLAYER_CONTROL_LIBRARY()                                                                             \
    extern "C" __attribute__((visibility("default"), used)) const int player_control_library = 1
