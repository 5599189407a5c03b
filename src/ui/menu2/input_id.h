#pragma once
// The toolkit's input commands.

namespace orvane::menu2 {

enum Input_ID : int {
    input_none = 0,
    input_up = 1,
    input_down = 2,
    input_left = 3,
    input_right = 4,
    input_decide = 5,
    input_page_up = 9,
    input_page_down = 10,
    input_page_up_alt = 11,
    input_page_down_alt = 12,
    input_first = 13,
    input_last = 14,
    input_first_alt = 15,
    input_last_alt = 16,
    input_focus_previous = 17,
    input_focus_next = 18,
    input_alternative_decide = 19,
    input_cancel = 20,
    input_wheel_up = 23,
    input_wheel_down = 24,
};

// What an input filter answers besides a replacement command.
inline constexpr int filter_default = 0;
inline constexpr int filter_swallowed = -1;

} // namespace orvane::menu2
