#include "data/rules/derived_passives.h"

#include "data/party/valets.h"
#include "data/tables/lookups.h"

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

namespace {

// The race's rows, and with `changed_race` the changed-race rows unless the race refuses them.
void add_race_rows(derived_passive_map_t& map, const info::unitinf_t& race, std::span<const std::int32_t> skills,
                   bool changed_race)
{
    add_race_passive_rows(map, race.id, skills);
    if (changed_race && !(race.flags72 & race_refuses_changed_race_rows))
        add_passive_rows_of(map, changed_race_passive_id);
}

} // namespace

std::vector<std::int32_t> youkon_line_passive_ids(std::int32_t race_id)
{
    std::vector<std::int32_t> ids;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::int32_t lines = valet_youkon(race_id, slot);
        for (std::int32_t line = 1; line <= lines; ++line)
            ids.push_back(youkon_line_passive_id(slot, line));
    }
    return ids;
}

const shared_derived_map_t& derive_race_passives(shared_derived_map_t& slot, const info::unitinf_t& race,
                                                 std::span<const std::int32_t> skills, bool changed_race)
{
    if (slot)
        return slot;
    auto map = std::make_shared<derived_passive_map_t>();
    add_race_rows(*map, race, skills, changed_race);
    slot = std::move(map);
    return slot;
}

const shared_derived_map_t& derive_valet_passives(shared_derived_map_t& slot, const info::unitinf_t& race,
                                                  std::span<const std::int32_t> skills, bool changed_race)
{
    if (slot)
        return slot;
    auto map = std::make_shared<derived_passive_map_t>();
    add_race_rows(*map, race, skills, changed_race);
    for (const std::int32_t id : youkon_line_passive_ids(race.id))
        add_passive_rows_of(*map, id);
    slot = std::move(map);
    return slot;
}

} // namespace orvane::data
