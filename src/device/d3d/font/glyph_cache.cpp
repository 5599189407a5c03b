#include "device/d3d/font/d3dfont.h"

#include "device/d3d/font/gdiplus_font_cache.h"
#include "device/d3d/font/glyph_coverage.h"
#include "device/d3d/font/glyph_quads.h"
#include "device/d3d/font/render_bitmap.h"
#include "platform/gdiplus/text_layout.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cmath>

namespace gdiplus = orvane::platform::gdiplus;

namespace {

constexpr std::int32_t fresh_age = 0x7FFE;

int oldest_slot(const std::vector<D3DFont::SSlot>& slots)
{
    int chosen = 0;
    std::int32_t smallest = 0x7FFF;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (slots[i].age == 0)
            return i;
        if (slots[i].age < smallest) {
            smallest = slots[i].age;
            chosen = i;
        }
    }
    return chosen;
}

char16_t wide_character(std::uint32_t code)
{
    std::string bytes(1, static_cast<char>(code & 0xFF));
    if (code > 0xFF)
        bytes += static_cast<char>(code >> 8 & 0xFF);
    const std::u16string wide = orvane::platform::text::cp932_to_utf16(bytes);
    return wide.empty() ? u'\0' : wide.front();
}

} // namespace

int D3DFont::SSharedObject::RasterizeGlyph(std::uint32_t code)
{
    if (!cache || slots.empty())
        return -1;
    // Queued glyphs may read the slot about to be rewritten.
    orvane::d3d::flush_glyph_quads();
    for (SSlot& slot : slots) {
        if (slot.age != 0)
            --slot.age;
    }
    const int index = oldest_slot(slots);
    SSlot& slot = slots[index];
    const int columns = static_cast<int>(cache->width()) / cell_width;
    const int x = index % columns * cell_width;
    const int y = index / columns * cell_height;

    const char16_t character = wide_character(code);
    const auto font = orvane::d3d::get_gdiplus_font(desc.logfont);
    if (!font)
        return index;
    const auto bitmap = orvane::d3d::get_render_bitmap(cell_width, cell_height);
    const auto text_hint = static_cast<gdiplus::text_hint_t>(hint);
    const std::u16string_view text(&character, 1);

    const float o = -static_cast<float>(desc.logfont.lfHeight) / 6.0f;
    float advance = static_cast<float>(cell_width);
    gdiplus::rect_f box{o, 0, 0, 0};
    if (gdiplus::is_white_space(character)) {
        if (desc.flags & orvane::d3d::font_flag_proportional)
            advance = std::min(advance, std::floor(gdiplus::measure_string(*font, text, text_hint).width));
        else
            advance = code <= 0xFF ? cell_width * 0.5f : static_cast<float>(cell_width);
        box.width = advance;
        box.height = static_cast<float>(cell_height);
    } else {
        const gdiplus::rect_f measured = gdiplus::measure_string(*font, text, text_hint);
        advance = std::min(advance, std::floor(2 * o + measured.width));
        box.width = measured.width;
        box.height = measured.height;
    }

    bitmap->fill({0, 0, cell_width, cell_height}, gdiplus::rgb565_black);
    if (gdiplus::draw_string(*bitmap, *font, text, box, text_hint) != gdiplus::status_t::ok)
        return index;

    const RECT cell{x, y, x + cell_width, y + cell_height};
    D3DLOCKED_RECT locked{};
    if (FAILED(cache->texture()->LockRect(0, &locked, &cell, 0)))
        return index;
    orvane::d3d::copy_glyph_coverage(cache->format(), locked, *bitmap, cell_width, cell_height, static_cast<int>(contrast));
    slot_of_code.erase_if_in(slot.code, index);
    slot.rect = cell;
    slot.advance = advance;
    slot.age = fresh_age;
    slot.code = code;
    slot_of_code.assign(code, index);
    cache->texture()->UnlockRect(0);
    return index;
}
