#include "ui/widget/font_text.h"

#include "ui/menu2/font.h"

#include <cstdarg>
#include <cstdio>

namespace orvane::widget {

font_text_t::font_text_t(int size, float x, float y, D3DCOLOR colour, double opacity)
    : size_(size), font_(menu2::GetFont(size))
{
    set_position(x, y);
    set_colour(colour);
    set_opacity(opacity);
}

void font_text_t::set_text(std::string_view text)
{
    if (text_ == text)
        return;
    text_.assign(text);
    touch();
}

void font_text_t::take_text(std::string&& text)
{
    if (text_ == text)
        return;
    text_ = std::move(text);
    touch();
}

void font_text_t::set_textf(const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    set_text(written < 0 ? std::string_view() : std::string_view(buffer));
}

void font_text_t::set_effect(int effect, D3DCOLOR colour)
{
    assign(effect_, effect);
    assign(effect_colour_, colour);
}

void font_text_t::set_draw_flags(std::uint32_t flags) { assign(flags_, flags); }

void font_text_t::set_icons(std::shared_ptr<D3DFont_UserIcon> icons) { assign(icons_, icons); }

text_style_t font_text_t::style() const
{
    return {font_, flags_, colour(), effect_, effect_colour_, scale_x(), icons_};
}

d3d::text_size_t font_text_t::extent() const { return measure_styled_text(style(), text_); }

void font_text_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    if (text_.empty() || !font_)
        return;
    const d3d::text_size_t size = extent();
    float left = 0, top = 0;
    aligned_origin(static_cast<float>(size.cx), static_cast<float>(size.cy), left, top);
    const menu2::frect_t at = paint.screen({left, top, left, top});
    text_style_t scaled = style();
    scaled.scale *= paint.placement.scale_y;
    draw_styled_text(scope, scaled, at.left, at.top, text_, paint.alpha);
}

} // namespace orvane::widget
