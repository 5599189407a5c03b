#pragma once
// Which race a random unit of a floor is: a weighted draw from the floor row's race columns,
// the variant coin that keeps a family from showing one form too often, the mutant roll, and
// the cap on how many summoned units a floor may hold.
#include "battle/system/world/system.h"
#include "core/chance.h"

#include <cstdint>
#include <span>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle {

// The battle's distributer, made from the seeds on first use and filled from the floor row's
// weights under the header row's race columns while it has no entries.
system_t::race_distributer_t& ensure_race_distributer(system_t& system);

// The value of the entry whose share of [0, total) holds x: the first whose weight is greater
// than what is left of x (weights of 0 have no share). 0 without weight.
std::int32_t value_at_share(std::span<const distributer_t<void>::entry_t> entries, double x);
// One draw: x uniform in [0, total of the weights), drawn from the distributer's generator.
std::int32_t draw_race(distributer_t<void>& distributer);

// Summon cap states of one summoning call.
inline constexpr std::int32_t cap_undecided = 0;
inline constexpr std::int32_t cap_allowed = 1;
inline constexpr std::int32_t cap_refused = -1;

// Decides the cap state on first use (force allows; else fewer counted units than btConfig 88
// times the rooms), then draws while allowed; 0 when refused.
std::int32_t summon_race_pick(system_t& system, std::int32_t& cap_state, bool force,
                              distributer_t<void>& distributer);

struct race_pick_t {
    std::int32_t id = 0;
    const info::unitinf_t* row = nullptr;
};

// A row of a family (byte 74 bit 3) tosses the coin kept in game variable 37 against the
// program-wide streak: heads the family's base form (id / 10 * 10), tails its third (+ 3).
race_pick_t pick_variant(std::int32_t id);
// The program-wide streak record of the variant coin.
chance_state_t& variant_streak();

// Never at a rate of 0 or less, always at 1 or more; else a draw of the run's rescue stream.
bool roll_mutant(double rate);

} // namespace orvane::battle
