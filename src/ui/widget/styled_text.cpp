#include "ui/widget/styled_text.h"

#include <iterator>

namespace orvane::widget {
namespace {

constexpr POINT no_offset[] = {{0, 0}};
constexpr POINT shadow_offsets[] = {{1, 1}};
constexpr POINT outline_offsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

} // namespace

d3d::text_size_t measure_styled_text(const text_style_t& style, std::string_view text)
{
    d3d::text_size_t size;
    if (!style.font)
        return size;
    style.font->MeasureText(&size, text.data(), text.data() + text.size(), style.flags, style.icons.get());
    size.cx = static_cast<LONG>(static_cast<float>(size.cx) * style.scale);
    size.cy = static_cast<LONG>(static_cast<float>(size.cy) * style.scale);
    return size;
}

void draw_styled_text(menu2::state_scope_t& scope, const text_style_t& style, float x, float y,
                      std::string_view text, double alpha)
{
    if (!style.font || text.empty())
        return;
    D3DFont& font = *style.font;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const POINT* offsets = nullptr;
    int count = 0;
    if (style.effect == effect_shadow) {
        offsets = shadow_offsets;
        count = static_cast<int>(std::size(shadow_offsets));
    } else if (style.effect == effect_outline) {
        offsets = outline_offsets;
        count = static_cast<int>(std::size(outline_offsets));
    }
    // The font keeps its own sampler choices; the scope puts them back afterwards.
    scope.sampler(D3DSAMP_MINFILTER, D3DTEXF_POINT);
    scope.sampler(D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    D3DCOLOR current = 0;
    if (count > 0)
        font.Draw(x, y, offsets, count, begin, end, style.scale, style.scale, style.flags,
                  menu2::with_opacity(style.effect_colour, alpha), nullptr, &current, style.icons.get());
    font.Draw(x, y, no_offset, 1, begin, end, style.scale, style.scale, style.flags,
              menu2::with_opacity(style.colour, alpha), nullptr, &current, style.icons.get());
}

void draw_styled_text(const text_style_t& style, float x, float y, std::string_view text)
{
    IDirect3DDevice9* device = menu2::draw_device();
    if (!device)
        return;
    menu2::state_scope_t scope(device);
    scope.begin_2d(true);
    draw_styled_text(scope, style, x, y, text);
}

} // namespace orvane::widget
