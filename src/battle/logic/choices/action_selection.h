#pragma once
// What a computer-controlled unit does in one pass of the turn step: use a skill, step, or
// nothing. The entry sends each unit to the decision of its class; the decisions hand skills to
// the skill choice and steps to the step searches, and every draw of their own comes from the
// deciding unit's `random_0`.
#include "battle/logic/steps/step_order.h"

#include <cstdint>

namespace orvane::battle {
struct turn_command_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// What the turn step's pass lets the unit do: `allowance` 0 nothing, 1 skills, 2 skills and
// steps, 3 a special pass; `first_companion` only for companions.
struct selection_pass_t {
    std::int32_t pass_kind = 0; // 2 in the extra passes, else 1 with a kind-27 state, else 0
    std::int32_t allowance = 2;
    bool may_use_skills = true;
    bool may_move = true;
    bool first_companion = false;
};

// The result: 0 nothing, above 0 the skill choice's result, -1 the unit moved or ended its turn
// by a movement decision. Every call is counted in the battle's `ai_call_count`.
std::int32_t select_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                           unit::unit_t* acting, const selection_pass_t& pass);
std::int32_t select_enemy_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                                 unit::unit_t* acting, const selection_pass_t& pass);
// A companion keeps to its leader: footsteps, a place beside the leader, skills, and a warp
// toward a remembered point when it fell behind.
std::int32_t select_valet_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                                 unit::unit_t* acting, const selection_pass_t& pass);
// A bogey only uses skills, and only while the battle follows the player.
std::int32_t select_bogey_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                                 unit::unit_t* acting, const selection_pass_t& pass);

} // namespace orvane::battle::logic
