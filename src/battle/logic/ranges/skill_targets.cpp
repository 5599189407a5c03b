#include "battle/logic/ranges/skill_targets.h"

#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

range_targets_t skill_targets(const info::skillinf_t& row, unit::unit_t& user, std::int32_t direction,
                              bool keep_empty_area, bool any_unit, random_source_t random)
{
    range_use_t use{row, user, direction, random};
    use.corridor_lines = row.range_flag();
    use.keep_empty_area = keep_empty_area;
    use.any_unit = any_unit;
    return compute_range_targets(use);
}

range_targets_t in_sight(const info::skillinf_t& row, unit::unit_t& user, std::int32_t direction)
{
    range_use_t use{row, user, direction, random_source_t(row.base_range_id())};
    use.corridor_lines = row.range_flag();
    use.keep_empty_area = true;
    use.basic_reach_filter = true;
    return compute_range_targets(use);
}

} // namespace orvane::battle::logic
