#pragma once
// The four base parameters of a unit (index 0 the maximum HP) and the bonuses that passives add.
#include "data/rules/passives.h"

#include <array>
#include <cstdint>
#include <span>

namespace orvane::data {

using stat_block_t = std::array<double, 4>;

inline constexpr std::int32_t kind_parameter_bonus = 1;

// The parameter an equipment kind strengthens: 7 -> 1, 8 -> 2, 9 -> 3; -1 for other kinds.
std::int32_t equipment_parameter(std::int32_t kind);

// What a kind-1 row adds to its parameter: a flat amount (value A) and a rate of the base
// (value B); a value that is not set counts 0.
struct parameter_bonus_t {
    double flat = 0.0;
    double rate = 0.0;
};
parameter_bonus_t parameter_bonus_of(const info::passiveinf_t& row);

// The two blocks added parameter by parameter.
stat_block_t plus(const stat_block_t& a, const stat_block_t& b);

// The unit row's coefficients scaled by its growth row at the level.
stat_block_t stat_block_at_level(const info::unitinf_t& row, std::int32_t level);

// A kind-1 row adds rate x base[p] + flat to parameter p (its parameter word, 0-3).
void add_parameter_bonus(stat_block_t& bonus, const info::passiveinf_t& row, const stat_block_t& base);
// The kind-1 bonuses of the three sources against the base.
stat_block_t passive_bonuses(const stat_block_t& base, const derived_passive_map_t* derived,
                             const stored_passive_map_t* stored, const append_conditions_t* appended);

// The statistics with the kind-1 bonuses of the master entries' passive rows and of the youkon
// lines that the unit's valet record holds now.
stat_block_t add_passive_stats(const stat_block_t& stats, const info::unitinf_t& row,
                               std::span<const info::master_entry_t* const> entries);

} // namespace orvane::data
