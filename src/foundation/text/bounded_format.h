#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

// printf-style formatting into fixed buffers. Each answers the number of characters written, or
// -1 (with an empty text) when formatting fails or the result does not fit; the text is always
// terminated.
namespace orvane {

int vformat_narrow(char* buffer, std::size_t size, const char* format, va_list arguments);

template <std::size_t Size, class... Args>
int format_narrow(char (&buffer)[Size], const char* format, Args... args)
{
    int written = std::snprintf(buffer, Size, format, args...);
    if (written < 0 || std::size_t(written) >= Size) {
        buffer[0] = '\0';
        return -1;
    }
    return written;
}

// Wide formats follow the wide run time's conventions: %s and %c take wide (char16_t) text,
// %hs, %S, %hc and %C narrow text. %n is refused.
int vformat_wide(char16_t* buffer, std::size_t size, const char16_t* format, va_list arguments);
// The whole formatted text, however long; none when formatting fails.
std::optional<std::u16string> vformat_wide_string(const char16_t* format, va_list arguments);
int format_wide(char16_t* buffer, std::size_t size, const char16_t* format, ...);

template <class... Args>
int sprintf256(char (&buffer)[256], const char* format, Args... args)
{
    return format_narrow(buffer, format, args...);
}
template <class... Args>
int sprintf260(char (&buffer)[260], const char* format, Args... args)
{
    return format_narrow(buffer, format, args...);
}
template <class... Args>
int format_into_1k(char (&buffer)[1024], const char* format, Args... args)
{
    return format_narrow(buffer, format, args...);
}
template <class... Args>
int format_into_4k(char (&buffer)[4096], const char* format, Args... args)
{
    return format_narrow(buffer, format, args...);
}
template <class... Args>
int format_wide_text(char16_t (&buffer)[4096], const char16_t* format, Args... args)
{
    return format_wide(buffer, 4096, format, args...);
}
template <class... Args>
int format_wide_short(char16_t (&buffer)[64], const char16_t* format, Args... args)
{
    return format_wide(buffer, 64, format, args...);
}

// Formats into a 4096-byte buffer of its own and writes the text to the log as it is.
void debug_print(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace orvane
