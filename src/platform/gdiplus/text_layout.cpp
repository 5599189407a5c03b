#include "platform/gdiplus/text_layout.h"

#include <algorithm>
#include <cmath>

namespace orvane::platform::gdiplus {
namespace {

// Blends white over the pixel with the given coverage; the result stays grey.
void blend_white(std::uint16_t& pixel, std::uint8_t coverage)
{
    const int old_level = ((pixel >> 5) & 0x3F) * 255 / 63;
    const int level = old_level + (255 - old_level) * coverage / 255;
    const int five = (level * 31 + 127) / 255;
    const int six = (level * 63 + 127) / 255;
    pixel = static_cast<std::uint16_t>(five << 11 | six << 5 | five);
}

} // namespace

bool is_white_space(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

rect_f measure_string(font_t& font, std::u16string_view text, text_hint_t hint)
{
    while (!text.empty() && is_white_space(text.back()))
        text.remove_suffix(1);
    float width = 0;
    for (char16_t c : text)
        width += font.advance(c, hint);
    return {0, 0, width + 2 * string_margin(font), font.line_height()};
}

std::optional<rect_i> character_bounds(font_t& font, char16_t character, text_hint_t hint)
{
    if (is_white_space(character))
        return std::nullopt;
    const float left = string_margin(font);
    const float right = left + font.advance(character, hint);
    const int x = static_cast<int>(std::floor(left));
    return rect_i{x, 0, static_cast<int>(std::ceil(right)) - x,
                  static_cast<int>(std::ceil(font.line_height()))};
}

status_t draw_string(bitmap_t& target, font_t& font, std::u16string_view text, const rect_f& layout,
                     text_hint_t hint)
{
    int clip_left = 0, clip_top = 0, clip_right = target.width(), clip_bottom = target.height();
    if (layout.width > 0 && layout.height > 0) {
        clip_left = std::max(clip_left, static_cast<int>(std::floor(layout.x)));
        clip_top = std::max(clip_top, static_cast<int>(std::floor(layout.y)));
        clip_right = std::min(clip_right, static_cast<int>(std::ceil(layout.x + layout.width)));
        clip_bottom = std::min(clip_bottom, static_cast<int>(std::ceil(layout.y + layout.height)));
    }
    const int baseline = static_cast<int>(std::lround(layout.y + font.ascent()));
    float pen = layout.x + string_margin(font);
    glyph_image_t glyph;
    for (char16_t c : text) {
        if (!is_white_space(c)) {
            if (!font.render(c, hint, glyph))
                return status_t::generic_error;
            const int left = static_cast<int>(std::lround(pen)) + glyph.left;
            const int top = baseline - glyph.top;
            for (int y = std::max(top, clip_top); y < std::min(top + glyph.height, clip_bottom); ++y) {
                const std::uint8_t* coverage = glyph.coverage.data() +
                                               static_cast<std::size_t>(y - top) * glyph.width;
                std::uint16_t* row = target.row(y);
                for (int x = std::max(left, clip_left); x < std::min(left + glyph.width, clip_right); ++x) {
                    if (coverage[x - left])
                        blend_white(row[x], coverage[x - left]);
                }
            }
        }
        pen += font.advance(c, hint);
    }
    return status_t::ok;
}

} // namespace orvane::platform::gdiplus
