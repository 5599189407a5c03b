#pragma once
// Code page 932 text widened for sorting, with the bytes that are no character kept.
#include <string>
#include <string_view>

namespace orvane::platform::text {

// As cp932_to_utf16, except that a byte that begins no character of the code page becomes the
// lone surrogate U+DC00 + byte: texts that differ only in such bytes stay apart and order by
// those bytes (a sort key, never text to show).
std::u16string cp932_to_utf16_keeping_bad_bytes(std::string_view narrow);

} // namespace orvane::platform::text
