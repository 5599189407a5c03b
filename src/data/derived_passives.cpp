#include "data/derived_passives.h"

#include "data/lookups.h"
#include "data/valets.h"

#include <algorithm>

namespace orvane::data {

namespace {

constexpr std::int32_t changed_race_passive_id = 0x24010003;
constexpr std::uint8_t row_flag_requires_absence = 0x04;
constexpr std::uint8_t race_refuses_changed_race_rows = 0x04;

void add_row(derived_passive_map_t& map, const info::passiveinf_t& row)
{
    map.emplace(row.kind, std::pair{passive_t{row.id, row.source_id, &row}, 1u});
}

} // namespace

void add_passive_rows_of(derived_passive_map_t& map, std::int32_t id)
{
    for (const info::passiveinf_t& row : info::passive_rows(id))
        add_row(map, row);
}

void add_race_passive_rows(derived_passive_map_t& map, std::int32_t race_id, std::span<const std::int32_t> skills)
{
    for (const info::passiveinf_t& row : info::passive_rows(race_id)) {
        const std::int32_t required = row.target_id;
        const bool held = std::find(skills.begin(), skills.end(), required) != skills.end();
        const bool wants_absence = row.flags & row_flag_requires_absence;
        if (required == 0 || held != wants_absence)
            add_row(map, row);
    }
}

const shared_derived_map_t& derive_race_passives(shared_derived_map_t& slot, const info::unitinf_t& race,
                                                 std::span<const std::int32_t> skills, bool changed_race)
{
    if (slot)
        return slot;
    auto map = std::make_shared<derived_passive_map_t>();
    add_race_passive_rows(*map, race.id, skills);
    if (changed_race && !(race.flags72 & race_refuses_changed_race_rows))
        add_passive_rows_of(*map, changed_race_passive_id);
    slot = std::move(map);
    return slot;
}

const shared_derived_map_t& derive_valet_passives(shared_derived_map_t& slot, const info::unitinf_t& race,
                                                  std::span<const std::int32_t> skills, bool changed_race)
{
    if (slot)
        return slot;
    shared_derived_map_t base;
    derive_race_passives(base, race, skills, changed_race);
    auto map = std::make_shared<derived_passive_map_t>(*base);
    for (int slot_number = 1; slot_number <= 3; ++slot_number) {
        const std::int32_t lines = valet_youkon(race.id, slot_number);
        for (std::int32_t line = 1; line <= lines; ++line)
            add_passive_rows_of(*map, youkon_line_passive_id(slot_number, line));
    }
    slot = std::move(map);
    return slot;
}

} // namespace orvane::data
