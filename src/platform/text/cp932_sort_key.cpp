#include "platform/text/cp932_sort_key.h"

#include "platform/text/cp932.h"
#include "platform/text/iconv_convert.h"

#include <algorithm>

namespace orvane::platform::text {

std::u16string cp932_to_utf16_keeping_bad_bytes(std::string_view narrow)
{
    // No character of the code page maps to U+FFFF, so it marks what could not be converted.
    constexpr char16_t not_converted = u'\uFFFF';
    auto convert = [](std::string_view text) {
        return iconv_convert<std::u16string>("UTF-16LE", "CP932", text.data(), text.size(), 1,
                                             std::u16string(1, not_converted), false)
            .value_or(std::u16string(1, not_converted));
    };
    if (std::all_of(narrow.begin(), narrow.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::u16string(narrow.begin(), narrow.end());
    std::u16string wide = convert(narrow);
    if (wide.find(not_converted) == std::u16string::npos)
        return wide;
    // Character by character only for the rare text with bad bytes.
    wide.clear();
    for (std::size_t at = 0; at < narrow.size();) {
        const auto byte = static_cast<unsigned char>(narrow[at]);
        const std::size_t size = is_lead_byte(byte) && at + 1 < narrow.size() ? 2 : 1;
        const std::u16string one = convert(narrow.substr(at, size));
        if (one.empty() || one.find(not_converted) != std::u16string::npos) {
            wide += char16_t(0xDC00 + byte);
            ++at;
        } else {
            wide += one;
            at += size;
        }
    }
    return wide;
}

} // namespace orvane::platform::text
