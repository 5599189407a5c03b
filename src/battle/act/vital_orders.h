#pragma once
// Orders of a unit's hit points and voice outside an action: the HP change with its numbers, the
// flash of every unit when one is mirrored, the unit's speech, the enemy's turn and the party's
// satiety gauge. Their commands come with the unit value presentation; until then they keep the
// chain as it is.
#include "battle/act/order.h"
#include "battle/unit/object.h"

#include <cstdint>

namespace orvane::battle::act {

class change_hp_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    double old_hp = 0.0;
    double new_hp = 0.0;
    double max_hp = 0.0;
    double change = 0.0;
    std::int32_t pinch = 0; // after the change
    double delay = 0.0;
};

// One number over the unit.
class pop_hp_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    std::int32_t amount = 0;
    bool damage = false;
    double delay = 0.0;
};

// Every unit on the floor (the subjects) shows the mirrored unit.
class mirror_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    std::int32_t data_id = 0;
    cell_area_t area{};
};

// The unit's speech for an event: what its race answers.
class speak_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    unit::event_requests_t requests;
};

// An enemy's cycle begins.
class on_enemy_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }
};

// The party's satiety gauge of a unit.
class change_tp_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    std::int32_t value = 0;
    std::int32_t maximum = 0;
    std::uint8_t flag = 0;
};

} // namespace orvane::battle::act
