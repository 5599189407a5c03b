#pragma once
// The usage test of a skill's usage-rate row: whether a computer-controlled unit uses the skill
// now, by its health and by chances that depend on the distance to the player, the friendly
// units and the traps on the floor (btParam "usage-rate").
#include <cstdint>

namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// 0 use, 1 hold back. A non-zero `extra` answers at once (1 use, else hold back); otherwise the
// user's `random_2` advances one step, also when nothing is drawn. The candidate is not read.
std::int32_t judge_usage_rate(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row,
                              std::int32_t extra);

} // namespace orvane::battle::logic
