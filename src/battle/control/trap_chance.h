#pragma once
// Whether a trap that can be avoided (kind 4) triggers under the unit that stopped on it.
#include <functional>

namespace orvane::battle {

class system_t;
namespace unit {
class unit_t;
}

// A draw that succeeds with the chance (random_chance on some generator).
using chance_draw_t = std::function<bool(double)>;

// The base roll (`avoid_chance`) avoids the trap when it succeeds. The party's sum of trap
// passives moves that: above 0 an avoided trap may trigger after all (a draw of the sum), below
// 0 a trap that was not avoided may still be (a draw of minus the sum); 0 leaves the base roll.
bool trap_triggers(double avoid_chance, double party_sum, const chance_draw_t& draw);

// The sum over the unit's kind-13 passives and those of every live companion of the party's
// chain: each entry's count times its row's factor.
double trap_passive_sum(system_t& system, const unit::unit_t& unit);

// The chance of btConfig 30 and the party's sum, drawn from the battle's trap generator.
bool trap_triggers(system_t& system, const unit::unit_t& unit);

} // namespace orvane::battle
