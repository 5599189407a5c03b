#include "device/input/input_lock.h"

#include "foundation/log.h"

#include <cstdio>

namespace orvane::input {

CRITICAL_SECTION& input_lock()
{
    static CRITICAL_SECTION lock;
    return lock;
}

void log_failure(const char* method, HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(result));
    log_printf("%s: %s", method, text);
}

} // namespace orvane::input
