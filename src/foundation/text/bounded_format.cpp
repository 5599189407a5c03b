#include "foundation/text/bounded_format.h"

#include "foundation/log/log.h"

#include <cstdio>

namespace orvane {

int vformat_narrow(char* buffer, std::size_t size, const char* format, va_list arguments)
{
    if (size == 0)
        return -1;
    int written = std::vsnprintf(buffer, size, format, arguments);
    if (written < 0 || std::size_t(written) >= size) {
        buffer[0] = '\0';
        return -1;
    }
    return written;
}

int format_wide(char16_t* buffer, std::size_t size, const char16_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int written = vformat_wide(buffer, size, format, arguments);
    va_end(arguments);
    return written;
}

void debug_print(const char* format, ...)
{
    char text[4096];
    va_list arguments;
    va_start(arguments, format);
    int written = vformat_narrow(text, sizeof text, format, arguments);
    va_end(arguments);
    if (written > 0)
        log_write(text);
}

} // namespace orvane
