#pragma once
// Text drawn with a font in a style: colour, effect (none, shadow, outline) and scale.
#include "device/d3d/font/d3dfont.h"
#include "ui/menu2/screen_draw.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane::widget {

enum text_effect_t : int { effect_none = 0, effect_shadow = 1, effect_outline = 2 };

struct text_style_t {
    std::shared_ptr<D3DFont> font;
    std::uint32_t flags = 0;
    D3DCOLOR colour = 0xFFFFFFFF;
    int effect = effect_none;
    D3DCOLOR effect_colour = 0xFF000000;
    float scale = 1.0f;
    std::shared_ptr<D3DFont_UserIcon> icons;
};

// The size of the text in the style, in pixels.
d3d::text_size_t measure_styled_text(const text_style_t& style, std::string_view text);
// Draws with the top left at (x, y) screen pixels within a scope that began 2D drawing; the
// alpha multiplies every colour's.
void draw_styled_text(menu2::state_scope_t& scope, const text_style_t& style, float x, float y,
                      std::string_view text, double alpha = 1.0);
// The same in a scope of its own.
void draw_styled_text(const text_style_t& style, float x, float y, std::string_view text);

} // namespace orvane::widget
