#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::platform::text {

// Conversions between a Windows code page (by number) and UTF-16, through iconv. Characters
// without a counterpart become U+FFFD towards wide text and '?' towards narrow text (the system
// converters' defaults); nothing when the code page is not known here.
std::optional<std::u16string> code_page_to_utf16(std::uint32_t code_page, std::string_view narrow);
std::optional<std::string> utf16_to_code_page(std::uint32_t code_page, std::u16string_view wide);

} // namespace orvane::platform::text
