#pragma once
// Conversions the bindings apply to what the package hands them.
#include <cstdint>
#include <string_view>

namespace orvane::script {

// A string argument is null when the script passed nil; the operations take it as empty.
inline std::string_view text_or_empty(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

// The same for operations that take a C string.
inline const char* c_text_or_empty(const char* text)
{
    return text ? text : "";
}

// A Lua number truncated toward zero to a signed 32-bit integer; NaN gives 0 and values
// beyond the range stop at its ends.
std::int32_t to_int32(double number);
// The same, read as an unsigned 32-bit integer.
std::uint32_t to_uint32(double number);

} // namespace orvane::script
