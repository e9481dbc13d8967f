// What every program of ours does first thing in main, before it opens a file or
// starts a thread.
#pragma once

namespace zelvo {

// Opens /dev/null on each of descriptors 0, 1 and 2 that whoever started the
// program left closed (`zelvo-game 2>&-`, a launcher): otherwise the next file,
// socket or display connection opened would take its number, and what the
// program writes to standard output or error would go into it. Without
// /dev/null to open, the program ends (code 1) rather than run so.
void openStandardStreams();

// Pictures pass through large buffers that live briefly (rasterized, then
// handed to a texture). Left to itself, malloc raises its threshold for mapping
// such buffers after the first is freed and then keeps freed ones in the heap;
// a fixed threshold gives every one back to the system. Set before any thread
// exists, so every arena starts with it.
void keepLargeBuffersMapped();

// The game reads clicks and, at most, that some key went down: never text. Xlib
// would still read the locale's table of compose sequences (half a megabyte, a
// character at a time, each under a lock once a second thread exists) when SDL
// opens its input method; an empty table in its place spares the window's
// start-up that read. Set before any thread exists, as is every change to the
// environment.
void readNoComposeTable();

}  // namespace zelvo
