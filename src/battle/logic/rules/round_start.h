#pragma once
// The start of a rules round: the marks the rules keep for one player turn are set afresh.

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// The capture record (made on first use) moves both its stamps on by one and forgets its
// catch-up mark and its first captures of the last round; the player, when given, forgets the
// units it hit.
void begin_round(unit::unit_t* player);

} // namespace orvane::battle::logic
