#include "battle/logic/commands/unit_controllers.h"

#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "data/tables/tables.h"

#include <vector>

namespace orvane::battle::logic {

namespace {

// Passives of this kind name the rows a unit may change into.
constexpr std::int32_t morph_passive_kind = 84;

// The existing unit-table ids from `first` to `last`, ascending; walks the table's rows (sorted
// by id) rather than every number of the range, which a damaged row may make huge.
void append_existing_ids(std::vector<std::int32_t>& ids, std::int32_t first, std::int32_t last)
{
    info::unit_table_t& table = info::unit_table();
    const std::span<const info::unitinf_t> rows = table.rows();
    const info::unitinf_t* const end = rows.data() + rows.size();
    for (const info::unitinf_t* row = table.lower_bound(first); row != end && row->id <= last; ++row)
        if (row == rows.data() || row->id != (row - 1)->id) // each id once
            ids.push_back(row->id);
}

} // namespace

void set_enemy_ai_flag(system_t& system)
{
    for (const auto& [id, object] : system.units)
        if (auto* enemy = dynamic_cast<unit::enemy_unit_t*>(object.get()))
            enemy->ai().player_relocated = true;
}

morph_t collect_passive_ids(const unit::unit_t& unit)
{
    morph_t drawn{unit.seeds, 0};
    std::vector<std::int32_t> ids;
    for (const auto& [row, count] : unit.collect_passives(morph_passive_kind))
        append_existing_ids(ids, row->param, row->ivalue[0]);
    if (ids.empty())
        return drawn;
    drawn.state.next();
    drawn.unit_id = ids[drawn.state.words[0] % ids.size()];
    return drawn;
}

} // namespace orvane::battle::logic
