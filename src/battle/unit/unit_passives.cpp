#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t condition_id_kind = 32;
constexpr std::int32_t aura_kind = 119;
constexpr std::int32_t reaction_kind = 95;
constexpr std::uint8_t purgeable_flag = 0x01;
constexpr std::int32_t anacoustic_condition_id = 0x2400002F;
constexpr std::int32_t poison_rain_condition_id = 0x24000031;
constexpr std::int32_t poison_rain_protection_kind = 3;
constexpr std::int32_t poison_rain_protection_id = 0x24000001;

void append_rows_of(data::append_conditions_t& set, std::int32_t id)
{
    for (const info::passiveinf_t& row : info::passive_rows(id))
        set.entries.insert({row.kind, &row});
}

std::int32_t tri_state(const unit_t& unit, std::int32_t kind, std::int32_t other)
{
    if (!unit.has_passive_kind(kind))
        return 0;
    const auto non_positive = [](const data::passive_counts_t& rows) {
        return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.first->param <= 0; });
    };
    if (unit.has_passive_kind(other) && non_positive(unit.collect_passives(other)))
        return 0;
    return non_positive(unit.collect_passives(kind)) ? 1 : -1;
}

} // namespace

bool passive_view_t::has(std::int32_t kind) const
{
    return data::has_passive_kind(kind, derived.get(), stored, appended.get());
}

data::passive_counts_t passive_view_t::collect(std::int32_t kind) const
{
    return data::collect_passives(kind, derived.get(), stored, appended.get());
}

bool passive_view_t::any(std::int32_t kind, const data::passive_test_t& test) const
{
    return data::any_passive(kind, derived.get(), stored, appended.get(), test);
}

passive_view_t unit_t::passive_view() const
{
    data::shared_derived_map_t derived = derived_passives();
    const data::stored_passive_map_t* stored = &stored_passives();
    return {std::move(derived), stored, append_conditions()};
}

bool unit_t::has_passive_kind(std::int32_t kind) const
{
    return passive_view().has(kind);
}

data::passive_counts_t unit_t::collect_passives(std::int32_t kind) const
{
    return passive_view().collect(kind);
}

bool unit_t::any_passive(std::int32_t kind, const data::passive_test_t& test) const
{
    return passive_view().any(kind, test);
}

std::shared_ptr<const data::append_conditions_t> unit_t::append_conditions() const
{
    if (append_conditions_cache)
        return append_conditions_cache;
    auto set = std::make_shared<data::append_conditions_t>();
    if (system && !race->is_inert()) {
        const world_state_t& world = system->world;
        if (world.anacoustic && world.anacoustic->turns != 0)
            append_rows_of(*set, anacoustic_condition_id);
        if (world.poison_rain && *world.poison_rain != 0) {
            const int side = side_flags & side_strong_foe ? 2 : side_flags & side_foe_bits ? 1 : 0;
            static const data::append_conditions_t none;
            const data::shared_derived_map_t derived = derived_passives();
            const bool protected_side = data::any_passive(
                poison_rain_protection_kind, derived.get(), &stored_passives(), &none,
                [side](const info::passiveinf_t& row) {
                    return row.param == poison_rain_protection_id && row.fvalue[side] >= 1.0f;
                });
            if (!protected_side)
                append_rows_of(*set, poison_rain_condition_id);
        }
    }
    append_conditions_cache = set;
    return append_conditions_cache;
}

std::int32_t unit_t::state_of_kind27() const
{
    return tri_state(*this, 27, 28);
}

std::int32_t unit_t::state_of_kind28() const
{
    return tri_state(*this, 28, 27);
}

float unit_t::aura() const
{
    if (!has_passive_kind(aura_kind))
        return 1.0f;
    float largest = 0.0f;
    any_passive(aura_kind, [&](const info::passiveinf_t& row) {
        largest = std::max(largest, row.fvalue[0]);
        return false;
    });
    return largest;
}

std::vector<unit_t::reaction_t> unit_t::kind95_reactions() const
{
    std::vector<reaction_t> reactions;
    if (!has_passive_kind(reaction_kind))
        return reactions;
    const float strength = aura();
    any_passive(reaction_kind, [&](const info::passiveinf_t& row) {
        if (row.param != 0)
            reactions.push_back({row.param, strength});
        return false;
    });
    return reactions;
}

bool unit_t::append_condition_ids(std::vector<std::int32_t>& out) const
{
    if (!has_passive_kind(condition_id_kind))
        return false;
    any_passive(condition_id_kind, [&](const info::passiveinf_t& row) {
        for (const std::int32_t id : {row.param, row.ivalue[0]})
            if (id != 0)
                out.push_back(id);
        return false;
    });
    return true;
}

stat_values_t party_passive_bonuses(const unit_t& unit, const stat_values_t& base)
{
    stat_values_t out;
    unit.unit_t::passive_bonuses(out, base);
    out[0] += data::dungeon_record().hp_bonus;
    return out;
}

std::vector<std::int32_t> unit_t::sorted_condition_ids() const
{
    std::vector<std::int32_t> ids;
    append_condition_ids(ids);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

bool unit_t::has_passive_id(std::int32_t id) const
{
    const data::stored_passive_map_t& stored = stored_passives();
    return std::any_of(stored.begin(), stored.end(),
                       [id](const auto& entry) { return entry.second.row && entry.second.row->id == id; });
}

std::vector<std::int32_t> unit_t::passive_values() const
{
    return data::passive_values(stored_passives());
}

data::passive_result_t unit_t::add_passive(const std::shared_ptr<const data::passive_source_t>& source, double value)
{
    const std::span<const info::passiveinf_t> rows = info::passive_rows(source->id);
    if (rows.empty())
        return {};
    data::stored_passive_map_t& map = stored_passives_mut();
    data::passive_result_t result{true, data::passive_values(map)};
    for (const info::passiveinf_t& row : rows) {
        map.insert({row.kind, {row.id, row.source_id, &row, source, value}});
        if (map.count(row.kind) < 2)
            continue;
        const auto [first, last] = map.equal_range(row.kind);
        auto winner = last;
        for (auto entry = first; entry != last; ++entry)
            if (entry->second.source == source && (winner == last || entry->second.value > winner->second.value))
                winner = entry;
        const data::stored_passive_t kept = winner->second;
        for (auto entry = first; entry != last;)
            entry = entry->second.source == source ? map.erase(entry) : std::next(entry);
        map.insert({row.kind, kept});
    }
    return result;
}

data::passive_result_t unit_t::remove_passive(std::int32_t id)
{
    return data::remove_passive_id(stored_passives_mut(), id);
}

data::passive_result_t unit_t::purge_passives(std::int32_t kept_id)
{
    return data::remove_passives_if(stored_passives_mut(), [kept_id](const data::stored_passive_t& entry) {
        return (kept_id == 0 || entry.id != kept_id) && (!entry.row || (entry.row->flags & purgeable_flag));
    });
}

data::passive_result_t unit_t::use_up_passives()
{
    return data::remove_passives_if(stored_passives_mut(), [](data::stored_passive_t& entry) {
        if (!entry.row)
            return true;
        if (entry.row->id != counted_passive_id)
            return false;
        entry.value -= 1.0;
        return entry.value < -0.1;
    });
}

data::passive_result_t unit_t::clear_stored_passives()
{
    return data::remove_passives_if(stored_passives_mut(), [](const data::stored_passive_t&) { return true; });
}

} // namespace orvane::battle::unit
