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

}  // namespace zelvo
