#pragma once
// A unit's conditions once per turn: the self-given conditions of kind 135, the tick of its
// conditions (for the player also the floor's temporary traps and timed marks), and the orders
// that show what ended. With an acting unit the orders take the pair form of the unit and the
// acting unit, else the unit's subject form.
#include "battle/presentation/presentation_records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle::act {
class order_t;
class action_t;
} // namespace orvane::battle::act

namespace orvane::battle::unit {
class lower_t;
class unit_t;
} // namespace orvane::battle::unit

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// `skip_tick`: only the kind-135 conditions are given.
void tick_unit_conditions(unit::unit_t& unit, order_list_t& out, const unit::unit_t* acting, bool skip_tick);

// Text 89 when mark bit 3 left the flags, else text 87 when bit 1 did, then the markers shown
// with `marker` (none: the floor's aggregate mark word).
void emit_mark_change(order_list_t& out, unit::unit_t& unit, std::uint32_t new_flags, std::uint32_t old_flags,
                      std::optional<std::uint32_t> marker, const unit::unit_t* acting);

// Each trap's actor removed, then its log line; null entries are skipped.
void emit_trap_removals(order_list_t& out, unit::unit_t& unit, const std::vector<std::shared_ptr<unit::lower_t>>& traps,
                        const unit::unit_t* acting);

// The unit's current conditions as a suborder of the action; mode 2 sets its flag.
void emit_condition_changes(act::action_t& owner, const unit::unit_t& unit, std::int32_t mode);

// The auras of the unit's kind-95 reactions, as the actor shows them.
std::vector<aura_t> reaction_auras(const unit::unit_t& unit);

} // namespace orvane::battle::logic
