#pragma once
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <string>
#include <string_view>

// Inline markup of drawn text: "[AARRGGBB]" colours ("[]" back to the base colour), "{n}" icons
// (hexadecimal numbers), "<angle:x,y>" rotated or shifted glyphs (with the angle-tag flag, "<>"
// ends them) and a backslash that makes the next character literal.

// Moves the cursor one character forward (past a tag's opening character), then past one
// optional sign and the decimal digits; answers the character it stops at (0 at the end).
char skip_signed_number(const char** cursor);

namespace orvane::d3d {

inline constexpr std::uint32_t draw_flag_own_tag_alpha = 0x100;
inline constexpr std::uint32_t draw_flag_icons_advance_only = 0x200;
inline constexpr std::uint32_t draw_flag_icons_at_every_offset = 0x400;
inline constexpr std::uint32_t draw_flag_grey_icons = 0x800;
inline constexpr std::uint32_t draw_flag_measure_icons = 0x10000;
inline constexpr std::uint32_t draw_flag_voiced_marks_overlap = 0x1000000;
inline constexpr std::uint32_t draw_flag_angle_tags = 0x2000000;

// One step of a markup walk over [begin, end).
struct markup_item_t {
    enum kind_t {
        skip,          // a zero byte
        line_break,    // "\n" or "\r\n"
        angle,         // an angle tag; `clear` for "<>"
        colour,        // a colour tag; `clear` for "[]"
        icon,          // an icon tag
        character,     // one or two bytes of text
    } kind = skip;
    const char* next = nullptr; // where the walk goes on
    bool clear = false;
    std::uint32_t value = 0; // colour, icon number, or the character's code (lead byte low)
    int numbers[3] = {};     // angle, first and second shift
    int number_count = 0;
    bool two_byte = false;
};

// Reads the item at `at` (before `end`) under the draw flags.
markup_item_t read_markup_item(const char* at, const char* end, std::uint32_t flags);

// The colour a colour tag sets: values without alpha get 0xFF; unless the own-alpha flag is set
// the alpha is scaled by the base colour's.
D3DCOLOR tag_colour(std::uint32_t value, D3DCOLOR base, std::uint32_t flags);

// Icons are drawn in the text colour's alpha, in white or in the colour's grey level.
D3DCOLOR icon_tint(D3DCOLOR colour, bool grey);

// The voiced sound marks "゛" and "゜" (code page 932), which may overlap the character before.
bool is_voiced_mark(std::uint32_t code);

// The text without its markup, escapes and zero bytes.
std::string strip_markup(const char* begin, const char* end, std::uint32_t flags);

} // namespace orvane::d3d
