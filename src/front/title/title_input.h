#pragma once
// The title's pads, mouse buttons and keys turned into the window messages the title screen
// handles: directions with a repeat, clicks, decide, cancel and the page keys.
#include <array>

namespace orvane::front {

struct title_repeat_t {
    struct axis_t {
        double timer = 0;   // seconds to the next step
        bool first = true;  // the next step waits the first repeat delay
    };
    std::array<axis_t, 2> axes; // horizontal, vertical
};

// What the stick repeat reads of the devices in one frame.
struct title_stick_input_t {
    bool pad = false;
    int x = 0, y = 0;  // the pad's direction, up negative
    int range = 1000;  // the pad's axis range
    int wheel = 0;     // positive: turned away from the player
    double first_delay = 0.5, interval = 0.05;
};
struct title_steps_t {
    int x = 0, y = 0;
};
// The direction steps of this frame: a held direction steps at once, then after the first delay,
// then at every interval; a wheel turn steps once per frame it turns.
title_steps_t title_stick_repeat(title_repeat_t& repeat, const title_stick_input_t& input, double seconds);

// The title process's input state between frames.
struct title_input_t {
    title_repeat_t repeat;
    bool locked = true; // until every button and key of the title has been let go once
};
// Posts this frame's messages to the main window; true while the lock holds.
bool title_pad_to_messages(title_input_t& input, double seconds);

} // namespace orvane::front
