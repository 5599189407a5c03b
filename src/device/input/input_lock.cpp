#include "device/input/input_lock.h"

#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

namespace orvane::input {

CRITICAL_SECTION& input_lock()
{
    static CRITICAL_SECTION lock;
    return lock;
}

void log_failure(const char* method, HRESULT result)
{
    log_printf("%s: %s", method, hresult_text(result));
}

} // namespace orvane::input
