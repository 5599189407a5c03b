#pragma once
// The four base parameters of a unit (index 0 the maximum HP) and the bonuses that passives add.
#include "data/passives.h"

#include <array>
#include <cstdint>
#include <span>

namespace orvane::data {

using stat_block_t = std::array<double, 4>;

inline constexpr std::int32_t kind_parameter_bonus = 1;

// The unit row's coefficients scaled by its growth row at the level.
stat_block_t stat_block_at_level(const info::unitinf_t& row, std::int32_t level);

// A kind-1 row adds value B x base[p] + value A to parameter p (its parameter word, 0-3); a value
// that is not set adds nothing.
void add_parameter_bonus(stat_block_t& bonus, const info::passiveinf_t& row, const stat_block_t& base);
// The kind-1 bonuses of the three sources against the base.
stat_block_t passive_bonuses(const stat_block_t& base, const derived_passive_map_t* derived,
                             const stored_passive_map_t* stored, const append_conditions_t* appended);

// The statistics with the kind-1 bonuses of the master entries' passive rows and of the youkon
// lines that the unit's valet record holds now.
stat_block_t add_passive_stats(const stat_block_t& stats, const info::unitinf_t& row,
                               std::span<const info::master_entry_t* const> entries);

} // namespace orvane::data
