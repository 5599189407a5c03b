#include "camp/menus/items/colour_tags.h"

namespace orvane::camp {

namespace {

bool is_hex_digit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::u16string strip_hex_tags(std::u16string_view text, char16_t open, char16_t close)
{
    std::u16string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == open) {
            std::size_t end = at + 1;
            while (end < text.size() && is_hex_digit(text[end]))
                ++end;
            if (end < text.size() && text[end] == close) {
                at = end + 1;
                continue;
            }
        }
        kept.push_back(text[at++]);
    }
    return kept;
}

} // namespace

std::u16string strip_colour_tags(std::u16string_view text)
{
    return strip_hex_tags(text, u'[', u']');
}

std::u16string strip_icon_tags(std::u16string_view text)
{
    return strip_hex_tags(text, u'{', u'}');
}

} // namespace orvane::camp
