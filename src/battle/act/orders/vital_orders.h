#pragma once
// Orders of a unit's hit points and voice outside an action: the HP change with its numbers, the
// flash of every unit when one is mirrored, the unit's speech, the enemy's turn and the party's
// satiety gauge.
#include "battle/act/playback/order.h"
#include "battle/unit/object.h"

#include <cstdint>

namespace orvane::battle::act {

// The unit's HP gauge (the player's or a valet's) and footer at the new value, with the number
// of the change over the unit when asked for.
class change_hp_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    double old_hp = 0.0;
    double new_hp = 0.0;
    double max_hp = 0.0;
    double change = 0.0;
    std::int32_t pinch = 0; // after the change
    double delay = 0.0;
    bool changed = false; // the number shows at least the whole way to 0 or to the maximum
    cell_area_t area{};
    std::uint8_t is_player = 0;
    std::uint8_t is_valet = 0;
    std::uint8_t pop_up = 0; // show the number of the change
};

// One number over the unit; shown even when it is 0.
class pop_hp_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    std::int32_t amount = 0;
    bool damage = false; // a 0 shows in the damage style
    double delay = 0.0;
    cell_area_t area{};
};

// Every unit on the floor (the subjects) shows the mirrored unit; the busy run ends there.
class mirror_t : public toppable_t {
public:
    // Answers the closing wait, which the units' chains go on from.
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    std::int32_t data_id = 0;
    cell_area_t area{};
};

// The unit's speech for an event: what its race answers.
class speak_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    unit::event_requests_t requests;
};

// An enemy's cycle begins.
class on_enemy_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;
};

// The party's satiety gauge of a unit.
class change_tp_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    std::int32_t value = 0;
    std::int32_t maximum = 0;
    std::uint8_t flag = 0; // restarts a running hungry pose of the unit's actor
};

} // namespace orvane::battle::act
