#pragma once

// Sets how the C library's allocator holds memory for the player: pictures
// of a frame (a megabyte or more each) come and go at every frame change, and
// the media libraries allocate on threads of their own. Called once, first
// thing in the program.
void TuneMemoryAllocator();
