#pragma once
// Orders of a unit's actor coming and going outside an action: its removal, the hiding of a
// dead unit, its conditions and auras. Their commands come with the unit life presentation;
// until then they keep the chain as it is.
#include "battle/act/order.h"
#include "foundation/rc_string.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::act {

// A new unit's actor, shown where the unit stood when the order was made.
class add_unit_actor_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::weak_ptr<unit::unit_t> made;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t dir = 0;
    std::int32_t mode = 1;
};

class del_unit_actor_t : public toppable_t {
public:
    using toppable_t::toppable_t;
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

// What a unit's footer shows: a null text shows the HP values.
struct footer_value_t {
    string_t text; // code page 932
    double hp = 0.0;
    double max_hp = 0.0;
    std::int32_t pinch = 0;
};

// The unit's actor takes another look: a form, a scale, hiding and its footer.
class modify_actor_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t word = 0;
    std::int32_t serial = 0;
    cell_area_t area{};
    std::uint8_t force = 0;
    std::int32_t kind = 0; // the presentation id of the form
    float scale = 1.0f;
    std::uint8_t hiding = 0;
    std::uint8_t quiet = 0;
    std::uint8_t fast = 0;
    std::int32_t marker = 0;
    footer_value_t footer;
};

// A hug ends: the held unit's actor is put down on its cell, facing its way.
class end_hug_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::int32_t serial = 0; // the unit that was held
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t facing = -1;
};

} // namespace orvane::battle::act
