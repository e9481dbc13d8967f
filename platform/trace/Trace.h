// The debug output: one line at a time, to standard error unless a sink is set.
#pragma once

#include <functional>
#include <string_view>

namespace zelvo {

class Trace {
public:
    using Sink = std::function<void(std::string_view)>;

    void line(std::string_view text) const;
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    Sink sink_;
};

}  // namespace zelvo
