#pragma once
#include "device/d3d/font/d3dfont.h"

#include <array>
#include <cstdint>

namespace orvane {

// The four font descriptions a menu's font set is made of, in this order.
enum font_set_member : int {
    font_set_regular = 0,       // anti-aliased
    font_set_bold = 1,          // anti-aliased
    font_set_regular_plain = 2, // not anti-aliased
    font_set_bold_plain = 3,    // not anti-aliased
};

struct font_set_t {
    std::array<d3d::font_descriptor_t, 4> members;
};
static_assert(sizeof(d3d::font_descriptor_t) == 68);
static_assert(sizeof(font_set_t) == 272);

// Fills the four descriptions with the given face (the non-anti-aliased pair uses second_face
// when one is given); every other description field is zero.
font_set_t init_font_set(std::uint8_t charset, std::uint8_t pitch_and_family, float baseline_shift,
                         std::uint32_t flags, const char* face, const char* second_face = nullptr);

// The program's font sets; the message and brush sets take the first installed face of their
// lists.
struct program_font_sets_t {
    font_set_t latin;
    font_set_t message;
    font_set_t fixed;
    font_set_t rounded;
    font_set_t brush;
    // The message set's bold anti-aliased face at height 25.
    d3d::font_descriptor_t bold_25;
};
// Made on first use.
program_font_sets_t& program_font_sets();
// The font set menus draw with; the message set until changed.
font_set_t*& current_font_set();

} // namespace orvane
