#pragma once
// The offset dialog's preview: the sample text in the current face at the offset being typed (on
// the left) and in the built-in face at its own offset (on the right), black on white between two
// red lines at the top and the bottom of the character box.
#include "platform/gdiplus/logfont.h"

#include <cstdint>
#include <vector>

namespace orvane::front {

// The preview's width at view scale 1.
inline constexpr int font_offset_preview_width = 427;
inline constexpr std::uint32_t font_offset_preview_line = 0xFFFF0000;

struct offset_sample_t {
    LOGFONTA face{};
    float offset = 0; // of the character height
};

struct offset_preview_t {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb; // rows top-down
};

// The character height the preview draws at: the message font's pixel height made a cell
// (× 1.1) and scaled by the display's vertical DPI factor, each step truncated.
int offset_preview_character_height(int message_font_pixels, float dpi_factor);
// The character box's top: half a character height above the middle.
int offset_preview_box_top(int height, int character_height);

// A face that cannot be opened leaves its half white.
offset_preview_t draw_offset_preview(int width, int height, int character_height, const offset_sample_t& current,
                                     const offset_sample_t& built_in);

} // namespace orvane::front
