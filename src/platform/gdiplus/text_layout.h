#pragma once
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/font.h"

#include <optional>
#include <string_view>

namespace orvane::platform::gdiplus {

struct rect_f {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// White space as the Windows wide-character classification has it (the ideographic space too).
bool is_white_space(char16_t character);

// Strings are laid out this far in from the left of their box, and measured with the same
// margin after them: one sixth of the em size, as the Windows text layout did.
inline float string_margin(const font_t& font) { return font.size() / 6.0f; }

// The box a one-line string takes at (0, 0): its advances without trailing white space, plus
// the margin on both sides, one line high.
rect_f measure_string(font_t& font, std::u16string_view text, text_hint_t hint);

// Whole-pixel bounds of one character's cell as the layout places it at (0, 0); empty for
// white space, which has no cell of its own.
std::optional<rect_i> character_bounds(font_t& font, char16_t character, text_hint_t hint);

// Draws a one-line string in white over the picture with its box at layout (x, y), the
// baseline one ascent below the top; clipped to the box when it has a size, and to the picture.
status_t draw_string(bitmap_t& target, font_t& font, std::u16string_view text, const rect_f& layout,
                     text_hint_t hint);

} // namespace orvane::platform::gdiplus
