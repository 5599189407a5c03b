#pragma once
// The experience a defeated unit is worth and its sharing among the party: the player, the
// companions on the floor and those in reserve. Levels follow the experience; each gain and
// each level result is handed to the caller's callbacks, which decide how it is shown.
#include "data/record/level_record.h"

#include <cstdint>
#include <functional>

namespace orvane::battle {
class system_t;
namespace unit {
class unit_t;
}
} // namespace orvane::battle

namespace orvane::battle::logic {

// (gaining unit, defeated unit, amount): the amount is the callback's own copy.
using experience_callback_t = std::function<void(unit::unit_t&, unit::unit_t&, std::int32_t&)>;
// (unit, defeated unit, result, level before, first report of the defeat).
using level_callback_t =
    std::function<void(unit::unit_t&, unit::unit_t&, const data::level_result_t&, std::int32_t&, bool&)>;

// 0 when the floor gives no experience or the unit's row holds no number (logged).
double base_experience(const unit::unit_t& victim);

// Shares the amount (times the floor's factor) out; `killer` may be null.
void grant_experience(system_t& battle, const unit::unit_t* killer, unit::unit_t& victim,
                      const experience_callback_t& on_experience, const level_callback_t& on_level, double amount);

// A companion on the floor gains `gain`; `first` is the defeat's first-report flag.
struct companion_gain_context_t {
    unit::unit_t& victim;
    bool& first;
};
void grant_companion_experience(const companion_gain_context_t& context, unit::unit_t& companion, std::int32_t gain,
                                const experience_callback_t& on_experience, const level_callback_t& on_level);

} // namespace orvane::battle::logic
