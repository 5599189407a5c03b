#include "platform/text/cp932.h"

#include "platform/text/iconv_convert.h"

#include <algorithm>
#include <type_traits>

namespace orvane::platform::text {

namespace {

constexpr char16_t wide_replacement = u'\u30FB';
constexpr char narrow_replacement = '?';

int fold(int c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Plain ASCII is the same in every one of these encodings; most names and paths are ASCII,
// and this saves an iconv set-up per call.
template <typename Out, typename In>
bool copy_if_ascii(In text, Out& out)
{
    for (auto c : text)
        if (static_cast<std::make_unsigned_t<decltype(c)>>(c) >= 0x80)
            return false;
    out.assign(text.begin(), text.end());
    return true;
}

} // namespace

std::u16string cp932_to_utf16(std::string_view narrow)
{
    if (std::u16string wide; copy_if_ascii(narrow, wide))
        return wide;
    return iconv_convert<std::u16string>("UTF-16LE", "CP932", narrow.data(), narrow.size(), 1,
                                         std::u16string(1, wide_replacement), true)
        .value_or(std::u16string());
}

std::string utf16_to_cp932(std::u16string_view wide)
{
    if (std::string narrow; copy_if_ascii(wide, narrow))
        return narrow;
    return iconv_convert<std::string>("CP932", "UTF-16LE", reinterpret_cast<const char*>(wide.data()),
                                      wide.size() * 2, 2, std::string(1, narrow_replacement), false)
        .value_or(std::string());
}

std::u16string utf8_to_utf16(std::string_view utf8)
{
    if (std::u16string wide; copy_if_ascii(utf8, wide))
        return wide;
    return iconv_convert<std::u16string>("UTF-16LE", "UTF-8", utf8.data(), utf8.size(), 1,
                                         std::u16string(1, u'\uFFFD'), false)
        .value_or(std::u16string());
}

std::string utf16_to_utf8(std::u16string_view wide)
{
    if (std::string utf8; copy_if_ascii(wide, utf8))
        return utf8;
    return iconv_convert<std::string>("UTF-8", "UTF-16LE", reinterpret_cast<const char*>(wide.data()),
                                      wide.size() * 2, 2, std::string("\xEF\xBF\xBD"), false)
        .value_or(std::string());
}

std::string utf8_to_cp932(std::string_view utf8)
{
    return utf16_to_cp932(utf8_to_utf16(utf8));
}

std::string cp932_to_utf8(std::string_view narrow)
{
    return utf16_to_utf8(cp932_to_utf16(narrow));
}

std::size_t whole_character_length(std::string_view text, std::size_t limit)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t size = is_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
        if (at + size > limit)
            break;
        at += size;
    }
    return at;
}

int compare_no_case(std::string_view a, std::string_view b)
{
    std::size_t n = std::min(a.size(), b.size());
    bool trail = false;
    for (std::size_t i = 0; i < n; ++i) {
        int ca = static_cast<unsigned char>(a[i]);
        int cb = static_cast<unsigned char>(b[i]);
        if (!trail) {
            ca = fold(ca);
            cb = fold(cb);
        }
        if (ca != cb)
            return ca - cb;
        trail = !trail && is_lead_byte(static_cast<unsigned char>(a[i]));
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compare_no_case(std::u16string_view a, std::u16string_view b)
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int ca = fold(a[i]);
        int cb = fold(b[i]);
        if (ca != cb)
            return ca - cb;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace orvane::platform::text
