#pragma once
#include <string>
#include <string_view>

namespace orvane::platform::text {

// Code page 932 (Shift-JIS, the program's narrow text) and UTF-16 (its 16-bit wide text).
// Bytes or characters that have no counterpart become the replacement character:
// U+30FB KATAKANA MIDDLE DOT towards wide text, '?' towards narrow text, as the Windows
// converters did with their default characters.
std::u16string cp932_to_utf16(std::string_view narrow);
std::string utf16_to_cp932(std::u16string_view wide);

// UTF-8 (this project's source files and the Linux libraries) to and from UTF-16.
std::u16string utf8_to_utf16(std::string_view utf8);
std::string utf16_to_utf8(std::u16string_view wide);

// UTF-8 straight to and from code page 932.
std::string utf8_to_cp932(std::string_view utf8);
std::string cp932_to_utf8(std::string_view narrow);

// The first byte of a two-byte Shift-JIS character: 0x81-0x9F and 0xE0-0xFC.
constexpr bool is_lead_byte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The bytes of the longest run of whole characters at the start of the text that fits in
// `limit` bytes (a two-byte character is never split).
std::size_t whole_character_length(std::string_view text, std::size_t limit);

// Case-insensitive comparison (ASCII letters only; the second byte of a two-byte character
// is never folded). Returns <0, 0 or >0.
int compare_no_case(std::string_view a, std::string_view b);
int compare_no_case(std::u16string_view a, std::u16string_view b);

} // namespace orvane::platform::text
