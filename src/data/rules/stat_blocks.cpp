#include "data/rules/stat_blocks.h"

#include "data/rules/derived_passives.h"
#include "data/rules/floor_candidates.h"
#include "data/tables/lookups.h"

#include <cmath>

namespace orvane::data {

namespace {

double value_or_zero(float value)
{
    return std::isnan(value) ? 0.0 : double(value);
}

void add_kind1_rows_of(stat_block_t& bonus, std::int32_t id, const stat_block_t& base)
{
    for (const info::passiveinf_t& row : info::passive_rows(id))
        if (row.kind == kind_parameter_bonus)
            add_parameter_bonus(bonus, row, base);
}

} // namespace

stat_block_t stat_block_at_level(const info::unitinf_t& row, std::int32_t level)
{
    const stat_block_t coefficients{row.coefficients[0], row.coefficients[1], row.coefficients[2],
                                    row.coefficients[3]};
    return info::scaled_stat_block(coefficients, info::find_grow(row.growth_id()), level);
}

std::int32_t equipment_parameter(std::int32_t kind)
{
    return kind >= 7 && kind <= 9 ? kind - 6 : -1;
}

parameter_bonus_t parameter_bonus_of(const info::passiveinf_t& row)
{
    return {value_or_zero(row.fvalue[0]), value_or_zero(row.fvalue[1])};
}

void add_parameter_bonus(stat_block_t& bonus, const info::passiveinf_t& row, const stat_block_t& base)
{
    if (row.param < 0 || row.param >= std::int32_t(bonus.size()))
        return;
    const std::size_t index = std::size_t(row.param);
    const parameter_bonus_t part = parameter_bonus_of(row);
    bonus[index] += part.rate * base[index] + part.flat;
}

stat_block_t passive_bonuses(const stat_block_t& base, const derived_passive_map_t* derived,
                             const stored_passive_map_t* stored, const append_conditions_t* appended)
{
    stat_block_t bonus{};
    any_passive(kind_parameter_bonus, derived, stored, appended, [&](const info::passiveinf_t& row) {
        add_parameter_bonus(bonus, row, base);
        return false;
    });
    return bonus;
}

stat_block_t plus(const stat_block_t& a, const stat_block_t& b)
{
    stat_block_t sum;
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = a[i] + b[i];
    return sum;
}

stat_block_t add_passive_stats(const stat_block_t& stats, const info::unitinf_t& row,
                               std::span<const info::master_entry_t* const> entries)
{
    stat_block_t bonus{};
    for (const info::master_entry_t* entry : entries)
        if (entry && entry->skill_id != 0)
            add_kind1_rows_of(bonus, entry->skill_id, stats);
    for (const std::int32_t id : youkon_line_passive_ids(row.id))
        add_kind1_rows_of(bonus, id, stats);
    return plus(stats, bonus);
}

} // namespace orvane::data
