#pragma once
// Orders of a unit's actor coming and going outside an action: its arrival, its removal, the
// death motion and fade of a dead unit, its conditions, auras and look, and a hug's end.
#include "battle/act/playback/order.h"
#include "battle/act/playback/order_playback.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/unit/unit.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::act {

// How a new unit's actor appears: the style a maker asks of its suborder.
namespace arrival_style {
inline constexpr std::int32_t plain = 0;
inline constexpr std::int32_t drop_in = 1;
inline constexpr std::int32_t flash_in = 2;     // after an arrival effect
inline constexpr std::int32_t flare_in = 3;     // after the other arrival effect
inline constexpr std::int32_t fade_in = 4;      // while the player's sight hides the unit
inline constexpr std::int32_t entry_motion = 5; // playing its entry motion
} // namespace arrival_style

// A new unit's actor dropping in: lifted this high, settling in this long, then this row of the
// single-effect table on its box.
inline constexpr float drop_in_height = 10.0f;
inline constexpr double drop_in_settle_seconds = 1.0;
inline constexpr std::int32_t drop_in_effect = 41;

// A new unit's actor, made where the unit stood when the order was made: the unit may have moved
// on by the time the order plays.
class add_unit_actor_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    base_add_unit_actor_t<unit::unit_t> made;
    std::int32_t appear_mode = 1; // 1 drops the actor in from above
};

class del_unit_actor_t : public toppable_t {
public:
    using toppable_t::toppable_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    double delay = 0.0; // seconds of fading before the removal; 0 or less removes at once
};

// A defeated unit's death motion, kept as long as its actor.
class dead_anime_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    double delay = 0.0;
};

// A defeated unit's death motion, the script's event of its fall and its fade-out.
class dead_to_hide_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    std::int32_t race = 0;
    cell_area_t area{};
    bool ally = false;
    bool result_flag = false; // the script result of a kill
    bool skip = false;
    std::int32_t removal_mode = 0; // 0 or less a kill, 1-5 the other ways of leaving the field
};

// The fade-out of a unit whose death motion an earlier order started.
class dead_to_hide_like_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    std::int32_t race = 0;
    std::uint8_t flag = 1;
    bool at_once = false; // the fade starts without waiting for the death motion
    double delay = 0.0;
};

// The same inside an action, when its motion has ended; it can start the death motion itself.
class dead_to_hide_like_so : public timing_suborder_t {
public:
    dead_to_hide_like_so() : timing_suborder_t(7) {}
    void play_at(presentation_t& presentation, const command_chain_ptr& node) override;

    std::int32_t serial = 0;
    std::int32_t race = 0;
    bool with_motion = false;
    bool at_once = false;
};

// Shows exactly the listed conditions and auras on the unit's actor.
class actor_condition_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    std::vector<std::int32_t> condition_ids;
    std::vector<aura_t> auras;
};

class change_aura_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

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
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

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
    // Answers the hug's end, after which the unit's chain goes on.
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0; // the unit that was held
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t facing = -1;
};

} // namespace orvane::battle::act
