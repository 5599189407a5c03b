#pragma once
// One unit's command carried out at once with the bookkeeping around one resolution: the log key,
// the alternate mark, the units' cells before, the resolution, and the consequences of the units
// that moved meanwhile. Also the commands of map events and of the support passives that answer
// a step at once.
#include "battle/logic/actions/passive_triggers.h"
#include "battle/logic/commands/action_flags.h"
#include "battle/logic/commands/follow_up.h"
#include "battle/turn/step/turn_rules.h"

#include <cstdint>

namespace orvane::battle::logic {

namespace command_result {
inline constexpr std::int32_t user_moved = -1;
inline constexpr std::int32_t nothing = 0;
inline constexpr std::int32_t done = 1;
} // namespace command_result

// Resolves the command as the user's own action (free targeting, announced, with its costs);
// -1 when the user's corner cell changed meanwhile, else 1 when it was carried out, 0 when not.
std::int32_t run_command(order_list_t& orders, unit::unit_t& user, turn_command_t& command,
                         const action_flags_t* random_flags, follow_up_holder_t* follow_up_sink, bool show);

// A trap's skill, worked on the unit that met it: that unit stands on the trap and acts, so the
// row's own ranges reach from the trap's cell. The trap's lines tell it, so nothing is announced,
// and nobody pays for it; an avoided trap only shows its effects. -1 when the unit left its cell.
std::int32_t run_trap_skill(order_list_t& orders, unit::unit_t& met_by, const info::skillinf_t& skill,
                            bool takes_effect);

// A map event's command: the basic row with the event's value, no-effect flag and keep-effect
// byte, run after a new rules round for the user.
std::int32_t run_event_command(order_list_t& orders, unit::unit_t& user, std::int32_t event_value, bool no_effect,
                               const info::skillinf_t* basic_row, std::int32_t keep_effect);

// The predicate of a passive test that runs the first offered skill at once as the unit's
// command (announced with text 318 naming the race), in a new rules round; it stops the test.
passive_predicate_t run_support_now(order_list_t& orders, unit::unit_t& unit);

// The passive cell reactions of the unit's step: kind 152 (it stepped into a foe's reach) when
// `entered`, then kind 153 (a foe came into its reach) when `brought`; the first row each test
// offers runs its skill at once as the unit's command.
void run_reach_reactions(order_list_t& orders, unit::unit_t& unit, bool entered, bool brought);

} // namespace orvane::battle::logic
