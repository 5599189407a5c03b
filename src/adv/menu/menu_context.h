#pragma once
// What the scenario menus take from the layers below: the screen size, the input layer's wheel
// rest value and the font the menus start with.
#include "adv/text/message_font.h"

namespace orvane::adv {

struct screen_size_t {
    int width = 0, height = 0;
};

// The back buffer's size; 1280 x 720 before a device exists.
screen_size_t menu_screen_size();
// The wheel movement a menu keeps when it starts counting (0 without an input device).
int wheel_rest_value();
// The message font setting at the scenario font size.
MESSAGE_FONT_DESC menu_font_desc();

} // namespace orvane::adv
