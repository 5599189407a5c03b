// Lookups that depend on the state of the game record.
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/rules/drops.h"
#include "data/tables/lookups.h"

namespace orvane::info {

const droppedinf_t* dropped_begin()
{
    return dropped_rows_for_mode(data::maze_mode()).data();
}

const droppedinf_t* dropped_end()
{
    auto rows = dropped_rows_for_mode(data::maze_mode());
    return rows.data() + rows.size();
}

std::vector<std::int32_t> fixed_items_for_level(std::int32_t difficulty, std::int32_t level)
{
    return fixed_items_for_level(difficulty, level, data::maze_mode());
}

void apply_level_passives(std::int32_t level, map_of_sets_t& map)
{
    if (data::unpack_players().size() <= 1)
        return;
    std::vector<passive_pick_t> picks;
    select_passive_rows(passiveinf_t::level_passive_kind, level, false, picks);
    for (const passive_pick_t& pick : picks)
        map[pick.row->source_id].insert(pick.row->target_id);
}

} // namespace orvane::info
