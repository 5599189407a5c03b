#include "battle/logic/effects/support/drop_candidates.h"

#include "battle/system/world/system.h"
#include "data/record/game_record.h"
#include "data/rules/drops.h"
#include "data/tables/lookups.h"

namespace orvane::battle::logic {

void collect_drop_candidates(const system_t& battle, std::int32_t level, std::int32_t item_class,
                             drop_candidates_t& candidates, double& total)
{
    const std::int32_t difficulty = battle.difficulty ? battle.difficulty->id : 0;
    info::visit_drop_rows(difficulty, data::maze_mode(), [&](const info::droppedinf_t& row) {
        if (!info::is_droppable_id(row.item_id))
            return;
        const double weight = info::curve_percent(row.curve(), level);
        if (!(weight > 0.0))
            return;
        const info::unitinf_t* item = info::find_unitinf(row.item_id);
        if (!item || !item->is_item() || item->graphic_id != item_class)
            return;
        candidates.push_back({weight, item});
        total += weight;
    });
}

} // namespace orvane::battle::logic
