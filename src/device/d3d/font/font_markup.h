#pragma once
#include "platform/d3d9/d3d9_types.h"
#include "platform/text/cp932.h"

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

// Whether the character at `p` (before `end`) is a lead byte with its trail.
inline bool is_two_byte_character(const char* p, const char* end)
{
    return p + 1 < end && platform::text::is_lead_byte(static_cast<unsigned char>(*p)) && p[1] != 0;
}

// The character at `p` (before `end`): one byte, or a lead byte with its trail.
inline markup_item_t read_character_item(const char* p, const char* end)
{
    markup_item_t item;
    item.kind = markup_item_t::character;
    const auto first = static_cast<unsigned char>(p[0]);
    item.two_byte = is_two_byte_character(p, end);
    item.value = item.two_byte ? first | static_cast<unsigned char>(p[1]) << 8 : first;
    item.next = p + (item.two_byte ? 2 : 1);
    return item;
}

// The item at `at` when its first byte may open a tag, a line break or an escape.
markup_item_t read_markup_tag(const char* at, const char* end, std::uint32_t flags);

// Whether a character may open a tag, a line break or an escape under the draw flags; every
// other one is a plain character.
inline bool may_open_markup(char c, std::uint32_t flags)
{
    return c == 0 || c == '\n' || c == '\r' || c == '[' || c == '{' || c == '\\' ||
           (c == '<' && (flags & draw_flag_angle_tags));
}

// Reads the item at `at` (before `end`) under the draw flags. Plain characters, nearly every
// item of a text, are read inline.
inline markup_item_t read_markup_item(const char* at, const char* end, std::uint32_t flags)
{
    return may_open_markup(*at, flags) ? read_markup_tag(at, end, flags) : read_character_item(at, end);
}

// The colour a colour tag sets: values without alpha get 0xFF; unless the own-alpha flag is set
// the alpha is scaled by the base colour's.
D3DCOLOR tag_colour(std::uint32_t value, D3DCOLOR base, std::uint32_t flags);

// Icons are drawn in the text colour's alpha, in white or in the colour's grey level.
D3DCOLOR icon_tint(D3DCOLOR colour, bool grey);

// The voiced sound marks "゛" and "゜" (code page 932), which may overlap the character before.
bool is_voiced_mark(std::uint32_t code);

// The text without its markup, escapes and zero bytes.
std::string strip_markup(const char* begin, const char* end, std::uint32_t flags);

// The text showing at most `count` characters: the characters after them are left out, every
// tag is kept (a colour still ends where the text ends it), and a two-byte character is never
// split.
std::string cut_shown_characters(std::string_view text, std::size_t count, std::uint32_t flags = 0);

} // namespace orvane::d3d
