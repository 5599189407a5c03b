#pragma once
// Orders of a unit's actor coming and going outside an action: its removal, the hiding of a
// dead unit, its conditions and auras. Their commands come with the unit life presentation;
// until then they keep the chain as it is.
#include "battle/act/order.h"

#include <cstdint>
#include <vector>

namespace orvane::battle::act {

class del_unit_actor_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    double delay = 0.0; // seconds of fading before the removal; 0 or less removes at once
};

// A defeated unit's death motion.
class dead_anime_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    double delay = 0.0;
};

class dead_to_hide_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    std::int32_t race = 0;
    cell_area_t area{};
    bool ally = false;
    bool result_flag = false; // the script result of a kill
    bool skip = false;
    std::int32_t removal_mode = 0; // 0 or less a kill, 1-5 the other ways of leaving the field
};

// Shows exactly the listed conditions and auras on the unit's actor.
class actor_condition_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    std::vector<std::int32_t> condition_ids;
    std::vector<aura_t> auras;
};

class change_aura_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0;
    aura_t aura{};
    bool on = false; // false takes the aura off
};

} // namespace orvane::battle::act
