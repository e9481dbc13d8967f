/*
 * Sends a debug line to the sink without a newline, or to stderr with one.
 */
#include "platform/trace/Trace.h"

#include <cstdio>

namespace zelvo {

void Trace::line(std::string_view text) const {
    if (sink_) {
        sink_(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace zelvo
