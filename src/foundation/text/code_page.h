#pragma once
#include <cstdint>
#include <string>

namespace orvane {

// Symbolic code pages as the program passes them.
inline constexpr std::uint32_t CP_ACP = 0;
inline constexpr std::uint32_t CP_OEMCP = 1;
inline constexpr std::uint32_t CP_MACCP = 2;
inline constexpr std::uint32_t CP_THREAD_ACP = 3;
inline constexpr std::uint32_t CP_SYMBOL = 42;
inline constexpr std::uint32_t CP_UTF8 = 65001;

// The concrete code page of a symbolic one. The program runs with the Japanese locale, so the
// ANSI, OEM and thread code pages are all 932; every other value is returned unchanged.
std::uint32_t resolve_code_page(std::uint32_t code_page);

// Whole-text conversions between a code page and UTF-16; `length` counts bytes (narrow) or
// UTF-16 units (wide), -1 for a NUL-terminated text. A text that cannot be converted, or a code
// page not known here, gives an empty string.
std::u16string convert_to_wide(std::uint32_t code_page, const char* text, int length = -1);
std::string convert_to_narrow(std::uint32_t code_page, const char16_t* text, int length = -1);

// For the scenario text: every control character that is white space becomes one blank (CR LF
// together becomes one), every other control character is dropped.
std::u16string normalize_control_whitespace(const char16_t* text, int length = -1);

} // namespace orvane
