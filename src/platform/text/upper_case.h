#pragma once
#include <string>
#include <string_view>

namespace orvane::platform::text {

// Upper case of the letters code page 932 can hold: ASCII, full-width Latin, Greek and
// Cyrillic, as the Japanese locale's wide upper-case mapping gives them. Every other
// character stays as it is.
char16_t to_upper(char16_t c);
std::u16string to_upper(std::u16string_view text);

} // namespace orvane::platform::text
