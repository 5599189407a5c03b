#pragma once
// The ready-made commands the floor controller hands to the turn step when a unit uses a skill:
// the unit's basic skill, a command record, and the callbacks that run the resolver once or
// strike twice.
#include "battle/turn/step/turn_step.h"

#include <memory>

namespace orvane::battle {

// The skill id written for a command without a row.
inline constexpr std::int32_t rowless_skill_id = 0x10000080;

// The row a command uses: its override row when set, else its skill row.
const info::skillinf_t* command_row(const turn_command_t& command);

// The unit uses its basic skill; without one the turn runs with the no-op command.
order_list_t run_unit_command(unit::unit_t& unit, bool follow_only);
// The unit carries out the command: once, twice for a double-strike row, or not at all without
// a row.
order_list_t run_command_turn(unit::unit_t& unit, bool follow_only, std::shared_ptr<turn_command_t> command);

// Answers false at once; unlike an empty callback it is called, so the command phase still runs.
turn_callback_t no_op_command();
turn_callback_t resolve_command_once(unit::unit_t& unit, std::shared_ptr<turn_command_t> command);
// The first strike; when it acted and the unit lives on a floor that goes on, the second. A lone
// action order of a strike with the plain motion gets the double strike's motions.
turn_callback_t resolve_command_twice(unit::unit_t& unit, std::shared_ptr<turn_command_t> command);

} // namespace orvane::battle
