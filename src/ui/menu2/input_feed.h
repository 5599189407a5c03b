#pragma once
// Keyboard, pad and wheel as the toolkit's input commands, handed to the front-most widget.
#include "ui/menu2/input_id.h"

#include <vector>

class DIApplication;

namespace orvane::menu2 {

struct widget_input_t {
    Input_ID id;
    bool repeat; // an auto-repeat of a held key or button
    bool operator==(const widget_input_t&) const = default;
};

// The commands the latest poll triggered (pressed or repeated), keyboard first, then pad, then
// wheel.
std::vector<widget_input_t> read_widget_inputs(const DIApplication& input);
// Hands them to the front-most widget that takes input.
void feed_widget_input(const DIApplication& input);

} // namespace orvane::menu2
