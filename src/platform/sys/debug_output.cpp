#include "platform/sys/debug_output.h"

#include "platform/sys/write_all.h"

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
    write_all(STDERR_FILENO, text);
}

void set_debug_output_enabled(bool value)
{
    enabled.store(value, std::memory_order_relaxed);
}

} // namespace orvane::platform::sys
