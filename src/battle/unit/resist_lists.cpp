#include "battle/unit/resist_lists.h"

#include "data/tables/lookups.h"

#include <unordered_map>

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t resist_kind_a = 3;
constexpr std::int32_t resist_kind_b = 5;

using family_table_t = std::unordered_map<std::int32_t, std::weak_ptr<complete_resist_passives_t>>;

family_table_t& family_table()
{
    static family_table_t table(8);
    return table;
}

std::size_t entry_index(std::int32_t race_id)
{
    const std::int32_t side_group = race_id < 200 ? 1 : 0;
    return std::size_t(side_group * 10 + race_id % 10);
}

} // namespace

bool has_resist_family(std::int32_t race_id)
{
    return (race_id >= 110 && race_id < 200) || (race_id >= 310 && race_id < 400);
}

std::int32_t resist_digit(std::int32_t race_id)
{
    return race_id % 100 / 10;
}

std::shared_ptr<complete_resist_passives_t> resist_family(std::int32_t digit)
{
    std::weak_ptr<complete_resist_passives_t>& held = family_table()[digit];
    std::shared_ptr<complete_resist_passives_t> list = held.lock();
    if (!list) {
        list = std::make_shared<complete_resist_passives_t>(digit);
        held = list;
    }
    return list;
}

const resist_set_t* resist_set(complete_resist_passives_t& list, std::int32_t race_id)
{
    if (!has_resist_family(race_id) || resist_digit(race_id) != list.digit)
        return nullptr;
    std::optional<std::unique_ptr<const resist_set_t>>& entry = list.entries[entry_index(race_id)];
    if (!entry) {
        auto set = std::make_unique<resist_set_t>();
        bool any = false;
        for (const info::passiveinf_t& row : info::passive_rows(race_id)) {
            if (row.kind != resist_kind_a && row.kind != resist_kind_b)
                continue;
            auto& maps = row.kind == resist_kind_a ? set->kind3 : set->kind5;
            for (std::size_t side = 0; side < 3; ++side)
                if (row.fvalue[side] >= 1.0f) {
                    maps[side].emplace(row.kind, std::pair{data::passive_t{row.id, row.source_id, &row}, 1u});
                    any = true;
                }
        }
        entry = any ? std::unique_ptr<const resist_set_t>(std::move(set)) : nullptr;
    }
    return entry->get();
}

} // namespace orvane::battle::unit
