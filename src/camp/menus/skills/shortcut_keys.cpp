#include "camp/menus/skills/shortcut_keys.h"

#include "battle/keys/key_config.h"
#include "core/ports.h"

namespace orvane::camp {

namespace {

// Pad buttons 0-5 with one trigger held: the first five slots (both shoulders the fifth), with
// the other trigger the last five.
constexpr int pad_shortcut_buttons = 6;
constexpr int pad_slots[2][pad_shortcut_buttons] = {{0, 1, 2, 3, 4, 4}, {5, 6, 7, 8, 9, 9}};

} // namespace

int shortcut_key_index()
{
    const core::input_port_t& input = core::input_port();
    const int modifiers = input.pad_input_state() & 3;
    data::KEYCFG& keys = data::key_config();
    const data::KEYCFG::enable_t enable(true, modifiers == 0);
    for (std::size_t index = 0; index < keys.extras.size(); ++index)
        if (keys.extras[index].pressed(enable))
            return int(index);
    if (modifiers == 1 || modifiers == 2)
        for (int button = 0; button < pad_shortcut_buttons; ++button)
            if (input.pad_button_pressed(button))
                return pad_slots[modifiers - 1][button];
    return -1;
}

int shortcut_slot_number(int index)
{
    return (index + 1) % 10;
}

} // namespace orvane::camp
