/*
 * Process-wide settings made through descriptors, malloc options and the environment, each call
 * standing alone.
 */
#include "platform/process/Start.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zelvo {

void openStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Those below are open, so the lowest free descriptor is this one.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened == fd) continue;
        // _Exit skips exit handlers and stream flushing, which could write to a descriptor that is
        // still closed.
        if (opened < 0 || dup2(opened, fd) != fd) std::_Exit(1);
        close(opened);
    }
}

void keepLargeBuffersMapped() {
    constexpr int kMapAtLeastBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMapAtLeastBytes);
}

// The 1 replaces a value the user has set.
void readNoComposeTable() { setenv("XCOMPOSEFILE", "/dev/null", 1); }

}  // namespace zelvo
