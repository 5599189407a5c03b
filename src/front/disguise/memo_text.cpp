#include "front/disguise/memo_text.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>

namespace orvane::front {

namespace {

using platform::text::cp932_to_utf16;
using platform::text::utf16_to_cp932;

constexpr char16_t unconvertible = u'\uFFFD';

bool starts_with(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

std::uint32_t byte_at(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::u16string utf16_units(std::string_view bytes, bool big_endian)
{
    std::u16string wide;
    wide.reserve(bytes.size() / 2 + 1);
    std::size_t at = 0;
    for (; at + 2 <= bytes.size(); at += 2) {
        const std::uint32_t first = byte_at(bytes, at), second = byte_at(bytes, at + 1);
        wide.push_back(static_cast<char16_t>(big_endian ? (first << 8) | second : (second << 8) | first));
    }
    if (at < bytes.size())
        wide.push_back(unconvertible);
    return wide;
}

std::u16string utf32_units(std::string_view bytes, bool big_endian)
{
    std::u16string wide;
    wide.reserve(bytes.size() / 4 + 1);
    std::size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4) {
        std::uint32_t code = 0;
        for (std::size_t i = 0; i < 4; ++i)
            code |= byte_at(bytes, at + i) << (8 * (big_endian ? 3 - i : i));
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            wide.push_back(unconvertible);
        } else if (code >= 0x10000) {
            code -= 0x10000;
            wide.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            wide.push_back(static_cast<char16_t>(code));
        }
    }
    if (at < bytes.size())
        wide.push_back(unconvertible);
    return wide;
}

std::u16string wide_text_of(std::string_view bytes)
{
    using namespace std::string_view_literals;
    if (starts_with(bytes, "\xFF\xFE\x00\x00"sv))
        return utf32_units(bytes.substr(4), false);
    if (starts_with(bytes, "\x00\x00\xFE\xFF"sv))
        return utf32_units(bytes.substr(4), true);
    if (starts_with(bytes, "\xEF\xBB\xBF"sv))
        return platform::text::utf8_to_utf16(bytes.substr(3));
    if (starts_with(bytes, "\xFF\xFE"sv))
        return utf16_units(bytes.substr(2), false);
    if (starts_with(bytes, "\xFE\xFF"sv))
        return utf16_units(bytes.substr(2), true);
    return cp932_to_utf16(bytes);
}

std::u16string with_crlf(std::u16string_view wide)
{
    std::u16string out;
    out.reserve(wide.size() + wide.size() / 8);
    for (std::size_t at = 0; at < wide.size(); ++at) {
        const char16_t c = wide[at];
        if (c == u'\r' || c == u'\n') {
            out += u"\r\n";
            if (c == u'\r' && at + 1 < wide.size() && wide[at + 1] == u'\n')
                ++at;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

std::string decode_memo(std::string_view bytes) { return utf16_to_cp932(with_crlf(wide_text_of(bytes))); }

std::string memo_with_crlf(std::string_view cp932) { return utf16_to_cp932(with_crlf(cp932_to_utf16(cp932))); }

} // namespace orvane::front
