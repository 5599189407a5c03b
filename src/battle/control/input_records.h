#pragma once
// The records the floor controller's input step keeps between sub-steps: presses buffered
// while a turn is shown, the hover under the pointer, the idle preview, and what each input
// reader answers.
#include "battle/stratum/grid.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle {

// A press kept for at most `buffered_press_life` seconds of game clock.
template <typename Value>
struct buffered_slot_t {
    double time = std::numeric_limits<double>::lowest();
    std::optional<Value> value;

    void store(Value pressed, double now)
    {
        value = pressed;
        time = now;
    }
    // The value when it was stored recently enough; the slot is emptied either way.
    std::optional<Value> take(double now);
};

inline constexpr double buffered_press_life = 0.3;

template <typename Value>
std::optional<Value> buffered_slot_t<Value>::take(double now)
{
    std::optional<Value> taken;
    taken.swap(value);
    if (taken && now - time > buffered_press_life)
        taken.reset();
    return taken;
}

// A reader's choice: what was picked (0 none), and whether the binding fired on its release.
struct picked_t {
    std::int32_t value = 0;
    bool by_release = false;
    bool operator==(const picked_t&) const = default;
};

struct menu_request_t {
    bool present = false; // false: asked for while the turn modifier is held
    bool by_release = false;
    bool operator==(const menu_request_t&) const = default;
};

struct facing_request_t {
    std::int32_t direction = -1;
    bool by_mouse = false;
    bool operator==(const facing_request_t&) const = default;
};

enum class mouse_command_kind : std::int32_t { none = 0, step = 1, still = 2, unit_command = 3 };

struct mouse_command_t {
    mouse_command_kind kind = mouse_command_kind::none;
    std::int32_t direction = -1;
    bool operator==(const mouse_command_t&) const = default;
};

struct buffered_input_t {
    bool pending = false;
    // The press a command just used may still be seen by the next sample: skip it once.
    bool skip_next = false;
    buffered_slot_t<bool> click;
    // Whether the confirm press asked for a still turn (the stand-still binding held with it):
    // the binding may be let go before the press is carried out.
    buffered_slot_t<bool> confirm;
    buffered_slot_t<menu_request_t> menu;
    buffered_slot_t<picked_t> shortcut;
    buffered_slot_t<picked_t> action;

    // Presses made while a box is up are never driven later; their times stay.
    void drop_values()
    {
        click.value.reset();
        confirm.value.reset();
        menu.value.reset();
        shortcut.value.reset();
        action.value.reset();
    }
};

// What the pointer hovers: the player, or a unit the player's basic attack would aim at.
struct hover_t {
    bool hovering = false;
    // The highlight of `box` and the cursor request, shown while held.
    std::vector<std::shared_ptr<void>> marks;
    stratum::cell_pos cell = stratum::unset_cell_pos;
    stratum::cell_box box = stratum::unset_cell_box;
    bool on_player = false;
    // No facing came from the hover in the last display step.
    bool no_aim = false;
};

// The attack-range preview shown once the floor stood idle a moment.
struct idle_timer_t {
    double time = 0.0; // 0.0: not counting
    std::int32_t direction = -1;
    std::shared_ptr<void> shown;
};

// A floor display: the overlays' shared source and the overlay itself, shown while held.
struct floor_display_t {
    std::shared_ptr<void> source;
    std::shared_ptr<void> overlay;
};

} // namespace orvane::battle
