#pragma once
// One activation of a unit inside a pass of the turn step: the AI's decision with the
// bookkeeping around it (the acted and passed flags, the moves it caused, the player's sight, a
// player displaced onto a trap).
#include "battle/turn/step/turn_rules.h"

#include <cstdint>
#include <memory>
#include <set>

namespace orvane::battle {

// The working state of one turn step, shared by its activations.
struct pass_context_t {
    system_t* system = nullptr;
    order_list_t orders;
    std::weak_ptr<unit::unit_t> current_actor; // the unit most recently activated
    std::weak_ptr<unit::unit_t> last_actor;    // the last unit that acted
    logic::cell_snapshot_t snapshot;
    std::shared_ptr<act::action_t> action; // of the acting unit's command; may stay empty
    unit::unit_t* acting = nullptr;        // whose command started the turn
    std::set<std::int32_t> acted;          // units that acted or passed in this step
    bool reaction_pending = false;
    bool displacement_stop = false; // the player was moved onto a trap
    std::int32_t sight_request = 0; // -1: the player's sight must be refreshed
    // The pass entry being run: its side mode, and the order count at the start of its sweep.
    std::int32_t mode = 0;
    std::size_t sweep_start = 0;
};

struct pass_answer_t {
    std::int32_t code = 0;
    bool grown = false; // the order list is longer than at the start of the sweep
};

// Activates a unit of the target list: phase 2 in the extra phases, else 1 with an extra action
// and 0 without.
pass_answer_t run_pass_unit(pass_context_t& context, const std::shared_ptr<unit::unit_t>& unit, std::int32_t kind,
                            std::int32_t third);
// One activation: > 0 acted, < 0 passed, 0 neither (the AI's answer).
std::int32_t run_unit_turn(pass_context_t& context, const std::shared_ptr<unit::unit_t>& unit, std::int32_t phase,
                           std::int32_t kind, std::int32_t third, std::int32_t fourth);

// The player's sight refreshed at once at its cell: on the action when there is one, else into
// the order list; the request is then 0. Nothing without a player.
void refresh_sight_now(pass_context_t& context);

// Top * floor width + left of the unit's area; -1 off the floor.
std::int32_t cell_index(const unit::unit_t& unit);

} // namespace orvane::battle
