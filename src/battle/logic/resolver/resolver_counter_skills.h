#pragma once
// The counter skills of a struck strong foe (passive kind 140): its entries for the attacker's
// kind offer skills by chance, in an order drawn from a copy of the chance stream, and the first
// it may use now answers the attacker (a skill of row byte 84 bit 5) or works on the foe itself
// (byte 84 bit 4) as a follow-up announced by text 153.
#include "battle/logic/commands/follow_up.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

inline constexpr std::int32_t counter_skill_text = 153;

// Queues the follow-up and answers true when a counter skill answered. The stored chance stream
// moves by exactly one step; the draws come from its state before that step.
bool queue_counter_skill(const std::shared_ptr<unit::unit_t>& target, const std::shared_ptr<unit::unit_t>& user);

} // namespace orvane::battle::logic
