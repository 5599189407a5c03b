#include "device/d3d/font/ansi_atlas.h"

#include "device/d3d/font/font_metrics.h"
#include "platform/d3d9/d3d9_types.h"
#include "platform/gdiplus/text_layout.h"

#include <algorithm>

namespace orvane::d3d {

using platform::gdiplus::rect_i;

rect_i measure_ascii_character(platform::gdiplus::font_t& font, char character,
                               platform::gdiplus::text_hint_t hint)
{
    const char16_t wide = static_cast<unsigned char>(character);
    if (const auto cell = platform::gdiplus::character_bounds(font, wide, hint))
        return *cell;
    const auto box = platform::gdiplus::measure_string(font, std::u16string_view(&wide, 1), hint);
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width + 0.5f),
            static_cast<int>(box.height + 0.5f)};
}

HRESULT layout_ansi_atlas(int size, platform::gdiplus::font_t& font, platform::gdiplus::text_hint_t hint,
                          platform::gdiplus::bitmap_t* target, ascii_table_t& ascii, std::int32_t& line_height)
{
    const int fixed_width = fixed_pitch_width(font.logfont());
    const int gap = size / 40 + 2;
    int x = 0;
    int y = 0;
    for (int code = ascii_first; code < ascii_first + ascii_count; ++code) {
        const rect_i box = measure_ascii_character(font, static_cast<char>(code), hint);
        const int width = (fixed_width != 0 ? fixed_width : box.width) + 2;
        line_height = std::max(line_height, box.height);
        if (x + gap + width > size) {
            y += line_height;
            x = 0;
        }
        if (y + line_height > size)
            return D3DERR_MOREDATA;
        if (target) {
            const char16_t wide = static_cast<char16_t>(code);
            const float left = static_cast<float>(std::max(x - box.x + 1, 0));
            const float top = static_cast<float>(std::max(0, y - box.y));
            if (platform::gdiplus::draw_string(*target, font, std::u16string_view(&wide, 1), {left, top, 0, 0},
                                               hint) != platform::gdiplus::status_t::ok)
                return E_FAIL;
            // The running y moves too: the rows below follow the first glyph's top offset.
            y += std::max(0, box.y - y);
            RECT& rect = ascii[code - ascii_first];
            rect.left = x + std::max(0, box.x - x - 1);
            rect.top = y;
            rect.right = rect.left + width;
            rect.bottom = y + box.height;
        }
        x += gap + width;
    }
    return S_OK;
}

} // namespace orvane::d3d
