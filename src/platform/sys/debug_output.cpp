#include "platform/sys/debug_output.h"

#include <atomic>
#include <unistd.h>

namespace orvane::platform::sys {

namespace {
std::atomic<bool> enabled{true};
}

void debug_output(std::string_view text)
{
    if (!enabled.load(std::memory_order_relaxed))
        return;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(STDERR_FILENO, data, left);
        if (written <= 0)
            return;
        data += written;
        left -= std::size_t(written);
    }
}

void set_debug_output_enabled(bool value)
{
    enabled.store(value, std::memory_order_relaxed);
}

} // namespace orvane::platform::sys
