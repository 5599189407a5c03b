#pragma once
// The reward a floor script hands out, typically after a boss: candidates gathered into eight
// slots sized by the game's tier, up to nine of them laid out around a point in the tier's slot
// order, rare items by the difficulty's chance, and what the defeated unit yields besides. The
// battle's item generators are left as they were, so the same call in the same state lays out
// the same items.
#include "battle/presentation/command_chain.h"
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::battle {

class system_t;
namespace unit {
class litem_t;
}

// The difficulty chance of rare items is used from this rate on.
inline constexpr float rare_reward_rate = 1.1920929e-07f;

// An unset coordinate takes the centre of the floor's first room; a direction outside 0-7 is 4.
// Answers the kotodama's grade of `unit_id`, else minus the boss youkon amount, else 0 (always
// 0 for unit 0).
std::int32_t add_reward_items(system_t& system, stratum::cell_pos position, std::int32_t direction, float rate,
                              std::int32_t unit_id, bool exclude_marked);

// Shows a new floor item after `chain`: its actor put at its cell and appearing, the actor's own
// commands, a wait of `delay` seconds, then its name footer. Answers the footer's command.
presentation_command_ptr show_dropped_item(system_t& system, command_chain_ptr chain, const unit::litem_t& item,
                                           double delay);

} // namespace orvane::battle
