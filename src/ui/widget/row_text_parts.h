#pragma once
// A list row's text may end in a right-aligned part: the text after its first grave accent.
#include <string_view>

namespace orvane::widget::menu {

struct row_text_parts_t {
    std::string_view left;
    std::string_view right; // without the accent; empty when there is none
    bool has_right = false;
};

// Splits code page 932 text at its first grave accent; the trail byte of a two-byte character
// (0x60 is one) is never taken for the accent.
row_text_parts_t split_row_text(std::string_view text);

} // namespace orvane::widget::menu
