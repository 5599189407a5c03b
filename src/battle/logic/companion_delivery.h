#pragma once
// Companions brought onto the floor outside a skill use, and units sent away: a delivery fields
// one companion of a request with its arrival as orders of the turn; a departure takes a
// companion or an enemy off the floor with its presentation.
#include <cstdint>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// A unit that holds summon-list passives (kind 134) loses the delivery condition.
void remove_delivery_mark(unit::unit_t& unit);

} // namespace orvane::battle::logic
