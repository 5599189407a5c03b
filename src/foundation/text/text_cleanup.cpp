#include "foundation/text/text_cleanup.h"

#include <string_view>

namespace orvane {

namespace {

std::u16string_view view(const char16_t* text, int length)
{
    if (!text)
        return {};
    return {text, length >= 0 ? std::size_t(length) : std::char_traits<char16_t>::length(text)};
}

// White space as regular expressions know it (\s of ECMAScript), U+3000 included.
bool is_space(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

} // namespace

std::u16string trim_wide(const char16_t* text, int length)
{
    std::u16string_view in = view(text, length);
    while (!in.empty() && is_space(in.front()))
        in.remove_prefix(1);
    while (!in.empty() && is_space(in.back()))
        in.remove_suffix(1);
    return std::u16string(in);
}

std::u16string normalize_line_breaks(const char16_t* text, int length)
{
    std::u16string_view in = view(text, length);
    std::u16string out;
    out.reserve(in.size() + in.size() / 8);
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == u'\r' || in[i] == u'\n') {
            out += u"\r\n";
            if (in[i] == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n')
                ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}

} // namespace orvane
