#pragma once
// The machine's input as the DirectInput, XInput and raw-input shapes read it: one process-wide
// record of the keyboard, the mouse facts, the attached pads and the window focus. The shell
// hands every SDL event to feed_event; tests set the same state directly, without SDL.
#include "platform/sys/guid.h"
#include "platform/dinput/xinput.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

union SDL_Event;

namespace orvane::platform::dinput {

// Takes one SDL event: keys, mouse motion, buttons and wheel, window focus, pads plugged in or
// out and their axes, hats and buttons. Other events are ignored.
void feed_event(const SDL_Event& event);

// Starts the pad subsystem at the first call and attaches every pad plugged in then; pads
// plugged in later arrive through feed_event. DirectInput8Create and XInputGetCapabilities call
// it, so the pads can be listed before the window's events are fed.
void open_attached_pads();

// Back to the start: no keys down, focus held, no pads, a five-button mouse with a wheel, the
// pointer at (0, 0) inside the window.
void reset_input_devices();

// How often each button of a device went down. A reader keeps the counts of its previous
// read and reports a button whose count moved as down, so a press and release that both fall
// between two reads is still seen once.
template <std::size_t N>
using press_counts = std::array<std::uint32_t, N>;

// True when button `index` went down since the reader's counts `seen` were taken; they catch up.
template <std::size_t N>
bool take_press(const press_counts<N>& now, press_counts<N>& seen, std::size_t index)
{
    const bool pressed = now[index] != seen[index];
    seen[index] = now[index];
    return pressed;
}

// --- keyboard: 256 bytes by DirectInput key code, 0x80 while down
void set_key(std::uint8_t dik, bool down);
const std::array<std::uint8_t, 256>& key_states();
const press_counts<256>& key_presses();
// Makes every keyboard read fail with `result` (S_OK ends it); stands in for a broken device.
void set_keyboard_failure(std::int32_t result);
std::int32_t keyboard_failure();

// Scroll Lock is toggled on (the keyboard's own lock state).
bool scroll_lock_toggled();

// --- window focus: the devices are foreground-only
void set_input_focus(bool focused);
bool has_input_focus();
// Increases every time the focus is lost, so an acquisition can tell it went stale.
std::uint32_t focus_period();

// --- mouse facts
struct mouse_facts {
    int buttons = 5;
    bool wheel = true;
    bool swap_buttons = false;
};
void set_mouse_facts(const mouse_facts& facts);
const mouse_facts& current_mouse_facts();
// Physical buttons 0-4 (left, right, middle, fourth, fifth), as the events last left them.
void set_mouse_button(int button, bool down);
bool mouse_button_down(int button);

// --- pointer: the mouse position in the window's client pixels, as the events left it
struct pointer_position_t {
    int x = 0;
    int y = 0;
};
void set_pointer_position(int x, int y);
pointer_position_t pointer_position();
bool pointer_in_window();
void set_pointer_in_window(bool inside);
// Moves the pointer as the program's cursor glide does. The move itself is no mouse motion:
// the motion event it causes reaches no raw-input report.
void move_pointer(int x, int y);
// True once for the motion event that a move_pointer caused (the feed asks).
bool consume_pointer_move(int x, int y);

// --- pads
struct pad_description {
    std::string name;
    GUID product_guid;
    GUID instance_guid;
    int axes = 0;    // up to 8: x, y, z, rx, ry, rz, two sliders
    int buttons = 0; // up to 128
    int hats = 0;    // up to 4
    bool gamepad = false; // has a standard controller layout: also readable through XInput
};

// A pad's raw state: axes -32768..32767, hats as SDL hat bits (up 1, right 2, down 4, left 8).
struct pad_state {
    std::array<std::int16_t, 8> axes{};
    std::array<std::uint8_t, 4> hats{};
    std::array<bool, 128> buttons{};
    XINPUT_GAMEPAD gamepad{}; // the controller view, for gamepads only
};

struct pad_record {
    std::int32_t instance_id = -1;
    pad_description description;
    std::uint32_t joystick_id = 0; // smallest number free when it was attached
    int xinput_user = -1;          // 0-3 for gamepads while a user slot was free
    pad_state state;
    press_counts<128> button_presses{};
    press_counts<16> gamepad_presses{};     // by bit of the controller view's buttons
    press_counts<16> gamepad_presses_read{}; // as the last XInput read saw them
    std::uint32_t packet = 0;      // increased on every change
    void* sdl_joystick = nullptr;
    void* sdl_controller = nullptr;
};

// Attaches a pad under `instance_id` (an SDL joystick instance id); answers the record.
pad_record& attach_pad(std::int32_t instance_id, const pad_description& description);
void detach_pad(std::int32_t instance_id);
pad_record* find_pad(std::int32_t instance_id);
pad_record* find_pad(const GUID& instance_guid);
pad_record* find_xinput_pad(int user);
const std::vector<pad_record>& attached_pads();
// Replaces the whole state of a pad (tests); the packet number moves.
void set_pad_state(std::int32_t instance_id, const pad_state& state);
// Counts the buttons that are down in the pad's state and were up in `before`.
void count_pad_presses(pad_record& pad, const pad_state& before);

} // namespace orvane::platform::dinput
