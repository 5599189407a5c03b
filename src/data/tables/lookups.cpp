#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>

namespace orvane::info {

const unitinf_t* find_unitinf(std::int32_t id)
{
    return unit_table().find(id);
}

const skillinf_t* find_skillinf(std::int32_t id)
{
    auto& table = skill_table();
    const skillinf_t* found = table.lower_bound(id);
    return found != table.rows().data() + table.rows().size() ? found : nullptr;
}

const skillinf_t* find_skillinf_by_key(std::int32_t id)
{
    return skill_table().find(id);
}

std::span<const skillinf_t> skill_rows(std::int32_t id)
{
    auto [first, last] = skill_table().equal_range(id);
    return {first, last};
}

const conditioninf_t* find_condition(std::int32_t id)
{
    return condition_table().find(id);
}

const growinf_t* find_grow(std::int32_t id)
{
    return grow_table().find(id);
}

const captureinf_t* find_capture_form(std::int32_t unit_kind)
{
    return capture_table().find(unit_kind);
}

const masterinf_t* find_master(std::int32_t unit_id)
{
    return master_table().find(unit_id);
}

std::span<const passiveinf_t> passive_rows(std::int32_t id)
{
    auto [first, last] = passive_table().equal_range(id);
    return {first, last};
}

const difficultyinf_t* find_difficulty(std::int32_t id)
{
    auto& table = difficulty_table();
    if (const difficultyinf_t* row = table.find(id))
        return row;
    return table.rows().empty() ? nullptr : table.rows().data();
}

const floorinf_t* find_floor(std::int32_t id)
{
    return floor_table().find(id);
}

const floorinf_t* find_floor_by_serial(std::int32_t id)
{
    if ((std::uint32_t(id) >> 24) != 0x25)
        return find_floor(id);
    for (const floorinf_t& row : floor_table().rows())
        if (row.serial == id)
            return &row;
    return nullptr;
}

const floorinf_t* floor_upper_bound(std::int32_t id)
{
    auto rows = floor_table().rows();
    const floorinf_t* found = std::upper_bound(rows.data(), rows.data() + rows.size(), id, fld_less{});
    return found != rows.data() + rows.size() ? found : nullptr;
}

std::int32_t exp_for_level(std::int32_t level)
{
    if (level < 1)
        return 0;
    auto rows = level_table().rows();
    return std::size_t(level) < rows.size() ? rows[std::size_t(level)].threshold : INT_MAX;
}

double curve_percent(std::span<const curve_segment_t> curve, std::int32_t level)
{
    for (const curve_segment_t& segment : curve) {
        if (level < segment.lo || level > segment.hi || (segment.lo == 0 && segment.hi == 0))
            continue;
        double percent = segment.start;
        if (segment.hi > segment.lo)
            percent += double(segment.end - segment.start) * (level - segment.lo) / (segment.hi - segment.lo);
        return std::max(0.0, percent / 100.0);
    }
    return 0.0;
}

namespace {

// The first of at most six entries whose threshold is not below the value; null once a zero
// threshold or the end comes first.
template <class Entry, class Threshold>
const Entry* first_entry_reaching(std::int32_t value, std::span<const Entry> entries, Threshold threshold)
{
    for (const Entry& entry : entries.first(std::min<std::size_t>(entries.size(), 6))) {
        if (threshold(entry) == 0)
            break;
        if (threshold(entry) >= value)
            return &entry;
    }
    return nullptr;
}

} // namespace

const std::int8_t* find_threshold(std::int32_t value, std::span<const depth_entry_t> entries,
                                  const std::int8_t* fallback)
{
    const depth_entry_t* entry =
        first_entry_reaching(value, entries, [](const depth_entry_t& e) { return std::int32_t(e.floor_limit); });
    return entry ? entry->offsets : fallback;
}

std::int16_t find_threshold(std::int32_t value, std::span<const level_bonus_entry_t> entries, std::int16_t fallback)
{
    const level_bonus_entry_t* entry = first_entry_reaching(
        value, entries, [](const level_bonus_entry_t& e) { return std::int32_t(e.floor_level); });
    return entry ? std::int16_t(entry->bonus) : fallback;
}

std::vector<const master_entry_t*> master_entries_in_range(std::int32_t unit_id, std::int32_t level,
                                                           std::int32_t rank)
{
    std::vector<const master_entry_t*> entries;
    const masterinf_t* row = unit_id != 0 ? find_master(unit_id) : nullptr;
    if (!row)
        return entries;
    for (const master_entry_t& entry : row->entries) {
        if (entry.skill_id == 0)
            continue;
        const bool holds = entry.lo == master_entry_t::rank_entry ? entry.hi <= rank
                                                                  : entry.lo <= level && level < entry.hi;
        if (holds)
            entries.push_back(&entry);
    }
    return entries;
}

std::int32_t basic_skill_at_level(std::int32_t race_id, std::int32_t level)
{
    const basicskillinf_t* row = basic_skill_table().find(race_id);
    if (!row)
        return 0;
    for (const basic_skill_entry_t& entry : row->entries)
        if (entry.skill_id != 0 && entry.lo <= level && level < entry.hi)
            return entry.skill_id;
    return 0;
}

std::int32_t superseding_skill(std::int32_t skill_id)
{
    const supersedeinf_t* row = supersede_table().find(skill_id);
    return row ? row->superseded_by : 0;
}

void select_passive_rows(std::int32_t kind, std::int32_t level, bool flag, std::vector<passive_pick_t>& out)
{
    for (const passiveinf_t& row : passive_rows(passiveinf_t::level_passives_id))
        if (row.kind == kind && row.param_lo() <= level && level < row.param_hi())
            out.push_back({&row, row.ivalue[0], flag});
}

bool map_of_sets_contains(const map_of_sets_t& map, std::int32_t a, std::int32_t b)
{
    if (a == 0 || b == 0)
        return false;
    auto found = map.find(a);
    return found != map.end() && found->second.contains(b);
}

int item_category(const unitinf_t& row)
{
    // The item's group id names its category; anything else is the last, miscellaneous one.
    return row.item_group() >= 1 && row.item_group() <= 13 ? row.item_group() : 13;
}

std::int32_t stack_init(const unitinf_t& row)
{
    return row.is_kind_6_10_11() ? row.stack_default : 1;
}

std::int32_t stack_limit(const unitinf_t& row)
{
    return row.is_kind_6_10_11() ? row.class_or_limit : 1;
}

std::uint32_t static_flags(const unitinf_t& row)
{
    return rd_u32(&row, offsetof(unitinf_t, flags68));
}

bool flags_match(std::uint8_t mask, std::uint8_t unit_flags)
{
    // Open rule: any of the five class bits in common.
    return (mask & unit_flags & 0x1F) != 0;
}

bool flags_match(std::uint8_t mask, std::uint8_t party_flags, std::uint8_t enemy_flags)
{
    return flags_match(mask, std::uint8_t(party_flags | enemy_flags));
}

bool skillinf_t::is_hostile() const
{
    switch (effect_kind) {
    case 2:
    case 9:
    case 11:
    case 18:
    case 34:
        return true;
    case 4: {
        const conditioninf_t* condition = find_condition(param);
        return condition && condition->is_bad();
    }
    case 8:
        return values[0] < 0 || values[1] < 0 || values[2] < 0;
    default:
        return false;
    }
}

} // namespace orvane::info
