#include "platform/dinput/input_devices.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace orvane::platform::dinput {
namespace {

struct device_record {
    std::array<std::uint8_t, 256> keys{};
    press_counts<256> key_presses{};
    std::int32_t keyboard_failure = 0;
    bool focused = true;
    std::uint32_t focus_period = 0;
    mouse_facts mouse;
    std::array<bool, 5> mouse_buttons{};
    pointer_position_t pointer;
    bool pointer_inside = true;
    bool move_pending = false;
    pointer_position_t move_target;
    std::vector<pad_record> pads;
};

device_record& devices()
{
    static device_record record;
    return record;
}

void assign_xinput_user(pad_record& pad)
{
    for (int user = 0; user < static_cast<int>(XUSER_MAX_COUNT); ++user)
        if (!find_xinput_pad(user)) {
            pad.xinput_user = user;
            return;
        }
}

std::uint32_t free_joystick_id()
{
    std::uint32_t id = 0;
    while (std::any_of(devices().pads.begin(), devices().pads.end(),
                       [&](const pad_record& pad) { return pad.joystick_id == id; }))
        ++id;
    return id;
}

} // namespace

void reset_input_devices()
{
    devices() = device_record{};
}

void set_key(std::uint8_t dik, bool down)
{
    auto& record = devices();
    if (down && !record.keys[dik])
        ++record.key_presses[dik];
    record.keys[dik] = down ? 0x80 : 0;
}

const std::array<std::uint8_t, 256>& key_states() { return devices().keys; }
const press_counts<256>& key_presses() { return devices().key_presses; }

void set_keyboard_failure(std::int32_t result) { devices().keyboard_failure = result; }
std::int32_t keyboard_failure() { return devices().keyboard_failure; }

void set_input_focus(bool focused)
{
    auto& record = devices();
    if (record.focused && !focused) {
        ++record.focus_period;
        record.keys.fill(0); // keys released elsewhere never reach us
    }
    record.focused = focused;
}

bool has_input_focus() { return devices().focused; }
std::uint32_t focus_period() { return devices().focus_period; }

void set_mouse_facts(const mouse_facts& facts) { devices().mouse = facts; }
const mouse_facts& current_mouse_facts() { return devices().mouse; }

void set_mouse_button(int button, bool down)
{
    if (button >= 0 && button < 5)
        devices().mouse_buttons[button] = down;
}

bool mouse_button_down(int button)
{
    return button >= 0 && button < 5 && devices().mouse_buttons[button];
}

void set_pointer_position(int x, int y) { devices().pointer = {x, y}; }
pointer_position_t pointer_position() { return devices().pointer; }
bool pointer_in_window() { return devices().pointer_inside; }
void set_pointer_in_window(bool inside) { devices().pointer_inside = inside; }

void move_pointer(int x, int y)
{
    auto& record = devices();
    record.pointer = {x, y};
    if (SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetMouseFocus() : nullptr) {
        record.move_pending = true;
        record.move_target = {x, y};
        SDL_WarpMouseInWindow(window, x, y);
    }
}

bool consume_pointer_move(int x, int y)
{
    auto& record = devices();
    if (!record.move_pending || record.move_target.x != x || record.move_target.y != y)
        return false;
    record.move_pending = false;
    return true;
}

pad_record& attach_pad(std::int32_t instance_id, const pad_description& description)
{
    detach_pad(instance_id);
    pad_record pad;
    pad.instance_id = instance_id;
    pad.description = description;
    pad.description.axes = std::clamp(description.axes, 0, 8);
    pad.description.buttons = std::clamp(description.buttons, 0, 128);
    pad.description.hats = std::clamp(description.hats, 0, 4);
    pad.joystick_id = free_joystick_id();
    if (description.gamepad)
        assign_xinput_user(pad);
    return devices().pads.emplace_back(std::move(pad));
}

void detach_pad(std::int32_t instance_id)
{
    std::erase_if(devices().pads, [&](const pad_record& pad) { return pad.instance_id == instance_id; });
}

pad_record* find_pad(std::int32_t instance_id)
{
    for (auto& pad : devices().pads)
        if (pad.instance_id == instance_id)
            return &pad;
    return nullptr;
}

pad_record* find_pad(const GUID& instance_guid)
{
    for (auto& pad : devices().pads)
        if (pad.description.instance_guid == instance_guid)
            return &pad;
    return nullptr;
}

pad_record* find_xinput_pad(int user)
{
    for (auto& pad : devices().pads)
        if (pad.xinput_user == user)
            return &pad;
    return nullptr;
}

const std::vector<pad_record>& attached_pads() { return devices().pads; }

void set_pad_state(std::int32_t instance_id, const pad_state& state)
{
    if (auto* pad = find_pad(instance_id)) {
        const pad_state before = pad->state;
        pad->state = state;
        count_pad_presses(*pad, before);
        ++pad->packet;
    }
}

void count_pad_presses(pad_record& pad, const pad_state& before)
{
    for (std::size_t button = 0; button < pad.button_presses.size(); ++button)
        if (pad.state.buttons[button] && !before.buttons[button])
            ++pad.button_presses[button];
    const unsigned went_down = pad.state.gamepad.wButtons & ~before.gamepad.wButtons;
    for (std::size_t bit = 0; bit < pad.gamepad_presses.size(); ++bit)
        if (went_down >> bit & 1)
            ++pad.gamepad_presses[bit];
}

} // namespace orvane::platform::dinput
