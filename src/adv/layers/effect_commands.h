#pragma once
// `_effect`: animation commands collected one at a time and handed to a layer together.
#include "adv/layers/layer_commands.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane::adv {

// The script's arguments: the command type, x, y, a colour's a, r, g, b (low bytes), a name,
// the duration and the easing.
struct effect_arguments_t {
    int type = 0;
    double x = 0, y = 0;
    int a = 0, r = 0, g = 0, b = 0;
    std::string name;
    double seconds = 0;
    int accel = 0;
};

// The commands collected until type 0 hands them on.
std::vector<layer_command_t>& pending_commands();

// The command of type 1-17 with the script's values turned into screen values; none for any
// other type.
std::optional<layer_command_t> MakeEffectCommand(const effect_arguments_t& arguments);

// Type 0 hands the collected commands to the layer `name` (empty: the last layer) in the
// install mode trunc(x) and runs them once; a layer whose run ends goes. Every other type adds
// one command; an unknown type is refused with one log line.
void EffectCommand(const effect_arguments_t& arguments);

} // namespace orvane::adv
