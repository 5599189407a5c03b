#pragma once
#include "device/d3d/d3dfont.h"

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

} // namespace orvane
