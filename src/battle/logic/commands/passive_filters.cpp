#include "battle/logic/commands/passive_filters.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

// The class byte of a skill id.
constexpr std::uint32_t skill_id_class = 0x13;

// The row's float value by the owner's index (0-2); NaN for another index.
double float_value(const info::passiveinf_t& row, std::int32_t index)
{
    return index >= 0 && index < 3 ? row.fvalue[index] : NAN;
}

std::int32_t value_or_zero(std::int32_t value)
{
    return is_set(value) ? value : 0;
}

std::int32_t value_or_zero(float value)
{
    // Truncation of what no int holds would be undefined: such a value matches nothing real.
    if (std::isnan(value) || value >= 2147483648.0f || value < -2147483648.0f)
        return 0;
    return std::int32_t(value);
}

} // namespace

bool chance_passes(double chance, const draw_source_t& draw)
{
    if (chance >= 1.0)
        return true;
    if (!(chance > 0.0))
        return false;
    return draw() < chance;
}

namespace restriction {

bool seals_skills(const info::passiveinf_t& row)
{
    return row.param & 0x0100;
}

bool locks_free_action(const info::passiveinf_t& row)
{
    return row.param & 0x02;
}

bool collect_t::operator()(const info::passiveinf_t& row) const
{
    *mask |= std::uint32_t(row.param);
    return false;
}

bool clear_locks_t::operator()(const info::passiveinf_t& row) const
{
    const std::uint16_t low_locks = free_action ? 0x3A : 0x38;
    const std::uint16_t locked = std::uint16_t((row.param & low_locks) | (row.param & 0x0F00));
    *mask = std::uint16_t(*mask & ~locked);
    return false;
}

} // namespace restriction

bool capped_increment_t::operator()(const info::passiveinf_t& row) const
{
    if (is_set(row.param))
        *minimum = std::min(*minimum, row.param);
    const std::int32_t amount = row.ivalue[0];
    const std::int32_t cap = row.ivalue[1];
    if (!is_set(amount) || !is_set(cap))
        return false;
    const std::int64_t room = std::int64_t(cap) - *current;
    const std::int64_t step = room >= amount ? (amount > 0 ? amount : 0) : (room > 0 ? room : 0);
    *current += std::int32_t(step);
    *added += std::int32_t(step);
    return false;
}

bool chance_list_t::operator()(const info::passiveinf_t& row) const
{
    if (chance_passes(float_value(row, index), *draw))
        rows->push_back(&row);
    return false;
}

bool chance_weighted_sum_t::operator()(const info::passiveinf_t& row) const
{
    if (!with_param && row.param != 0)
        return false;
    double chance = float_value(row, index);
    if (scaled)
        chance = is_set(row.ivalue[1]) ? row.ivalue[1] * chance / 100.0 : NAN;
    if (is_set(row.ivalue[0]) && chance_passes(chance, *draw))
        *total += row.ivalue[0] * base / 100.0;
    return false;
}

bool matching_fraction_sum_t::operator()(const info::passiveinf_t& row) const
{
    const bool matches = is_set(row.param) ? row.param == condition_id : matches_unset;
    if (!matches)
        return false;
    const double value = float_value(row, index);
    if (std::isnan(value))
        return false;
    *total += value;
    return value >= 1.0;
}

bool id_gated_sum_t::operator()(const info::passiveinf_t& row) const
{
    // An unset id is no gate, as 0 is.
    if (value_or_zero(row.ivalue[0]) != 0 && unit->has_passive_id(row.ivalue[0]))
        return false;
    if (value_or_zero(row.param) != 0 && !unit->has_passive_id(row.param))
        return false;
    if (!std::isnan(row.fvalue[0]))
        *total += row.fvalue[0];
    return false;
}

bool keyed_sum_t::operator()(const info::passiveinf_t& row) const
{
    if (row.param == key && is_set(row.ivalue[0]))
        *total += row.ivalue[0];
    return false;
}

bool signed_extremes_t::operator()(const info::passiveinf_t& row) const
{
    if (gated) {
        if (is_set(row.ivalue[0]) && row.ivalue[0] != owner_id)
            return false;
        const bool accepted = (row.param == 1 && (owner_flags & 0x01)) || (row.param == 3 && (owner_flags & 0x02));
        if (!accepted)
            return false;
    }
    const float value = row.fvalue[1];
    if (std::isnan(value))
        return false;
    if (value < 0.0f)
        *lowest = std::min(*lowest, value);
    else
        *highest = std::max(*highest, value);
    return false;
}

bool any_value_match_t::operator()(const info::passiveinf_t& row) const
{
    if (row.param != key)
        return false;
    for (const std::int32_t candidate : {value_or_zero(row.ivalue[0]), value_or_zero(row.ivalue[1]),
                                         value_or_zero(row.ivalue[2]), value_or_zero(row.fvalue[0]),
                                         value_or_zero(row.fvalue[1]), value_or_zero(row.fvalue[2])})
        if (candidate == value) {
            *found = 1;
            return true;
        }
    return false;
}

bool per_skill_maximum_filter_t::operator()(const info::passiveinf_t& row) const
{
    for (const std::int32_t skill_id : row.ivalue) {
        if (!is_set(skill_id))
            break;
        const info::skillinf_t* skill = info::find_skillinf_by_key(skill_id);
        if (!skill)
            continue;
        auto& by_skill = (*maximum)[row.param_hi()];
        const auto [entry, inserted] = by_skill.emplace(skill, row.param_lo());
        if (!inserted)
            entry->second = std::max(entry->second, row.param_lo());
    }
    return false;
}

float floor_and_ceiling(const info::passiveinf_t& row, std::uint8_t mode)
{
    float result = 0.0f;
    if ((mode & 0x01) && row.fvalue[0] > 0.0f)
        result = row.fvalue[0];
    if ((mode & 0x02) && !std::isnan(row.fvalue[1]))
        result = std::max(result, row.fvalue[1]);
    return result;
}

bool floor_and_ceiling_sum_t::operator()(const info::passiveinf_t& row) const
{
    *total += floor_and_ceiling(row, mode);
    return false;
}

bool hit_support_recorder_t::operator()(std::int32_t race, const info::passiveinf_t& row,
                                        const info::skillinf_t& skill, const hit_support_passive_t&) const
{
    record->skill = &skill;
    record->race = race;
    record->value = row.fvalue[1];
    return true;
}

void level_passive_set_t::refresh(std::int32_t player_level)
{
    if (player_level == level)
        return;
    pairs.clear();
    info::apply_level_passives(player_level, pairs);
    level = player_level;
}

bool hit_support_roll_t::operator()(const info::passiveinf_t& row) const
{
    // An inverted row stands for every target.
    const std::int32_t target = row.inverted() ? 0 : row.target_id;
    std::int32_t verdict = (*evaluate)((*chance)(row), target, row.param);
    if (verdict == 0)
        return false;
    if ((std::uint32_t(target) >> 24) == skill_id_class) {
        levels->refresh(player_level);
        if (!info::map_of_sets_contains(levels->pairs, key, target))
            return false;
    }
    if (verdict == 1)
        verdict = (*settle)() ? 2 : 0;
    if (verdict == 2)
        rows->push_back(&row);
    return false;
}

} // namespace orvane::battle::logic
