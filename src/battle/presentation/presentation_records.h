#pragma once
// The plain records the presentation's entries take and answer: boxes, actor records, looks and values.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvane::battle {

// A unit's cell box: left, top, right, bottom.
using cell_area_t = std::array<std::int32_t, 4>;

// One shown aura: its kind and value.
using aura_t = std::pair<std::int32_t, float>;

// The record from which the presentation makes a unit's or floor object's actor.
struct unit_actor_init_t {
    std::uint32_t serial = 0;
    bool player = false;
    std::int32_t graphic_id = 0;
    std::int32_t actor_kind = 0;
    std::int32_t size = 1;
    double field_value = 0.0; // the floor's field setting
    float first_scale = 1.0f;
    std::array<std::uint8_t, 2> flags_a{};
    std::int32_t auxiliary_kind = 0;
    float second_scale = 1.0f;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t direction = 0;
    std::array<std::uint8_t, 2> flags_b{};
};

// The floor-wide states with a display of their own.
enum class field_state_shown { alert, anacoustic, poison_rain };

// One line of the battle log: its key (the log sequence it was written under) and its text.
struct battle_log_entry_t {
    std::uint64_t key = 0;
    std::string text;
};

// The record of a camera light effect.
struct camera_light_t {
    std::array<float, 3> colour{};
    float fade_in = 0.0f;
    float fade_out = 0.0f;
    float reach = 0.0f;
};

// A unit's warp shown before its action, numbered by the actions that carry one: to the cell
// (x, y) ahead of it; a hug begun in the action turns it off.
struct warp_command_t {
    std::int32_t serial = 0;
    std::array<std::int32_t, 2> cell{};
    std::uint8_t enabled = 1;
};

// The five timing values of a motion, in seconds from its start: begin, strike, impact, end
// and tail.
using motion_values_t = std::array<double, 5>;

// How a unit's actor steps out and back: its step record, the lengths, and the lead, duration
// and tail times; a warp shown with the step.
struct step_shape_t {
    std::optional<std::array<std::int32_t, 3>> record;
    float length_a = 0.0f;
    float length_b = 0.0f;
    double lead = 0.0;
    double duration = 0.0;
    double tail = 0.0;
    std::shared_ptr<warp_command_t> warp;
};

// One unit a unit effect plays on, at a box.
struct unit_effect_target_t {
    std::int32_t unit = 0;
    cell_area_t box{};
};

// The parameters handed to a unit's voice commands.
using voice_params_t = std::map<std::int32_t, std::int64_t>;

// A fade of actors: it lasts while `watched` lives; the options and the time (-1: the fader's
// own) are the fader's.
struct fade_request_t {
    std::weak_ptr<void> watched;
    bool option_a = false;
    bool option_b = false;
    std::int32_t fade = -1;
};

// The party's values as the head-up display shows them on a floor's arrival.
struct party_status_t {
    double hp = 0.0;
    double max_hp = 0.0;
    std::int32_t mp = 0;
    std::int32_t mp_max = 0;
    std::int32_t satiety = 0;
    std::int32_t satiety_max = 0;
};

// The floor caption: who leads, at which level, with the party's values, on which floor.
struct floor_caption_t {
    std::int32_t unit = 0; // the player's unit-table id
    std::int32_t level = 0;
    std::int32_t best_level = 0;
    std::int32_t experience = 0;
    party_status_t status;
    std::int32_t floor = 0;
};

// An actor's look: its kind, scale, a flag and its map marker.
struct actor_look_t {
    std::int32_t kind = 0;
    float scale = 1.0f;
    std::uint8_t flag = 0;
    std::int32_t marker = 0;
};

} // namespace orvane::battle
