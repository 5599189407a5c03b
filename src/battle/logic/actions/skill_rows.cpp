#include "battle/logic/actions/skill_rows.h"

#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle::logic {

std::vector<const info::skillinf_t*> collect_skill_rows(const info::skillinf_t& row)
{
    const std::span<const info::skillinf_t> effect_rows = info::skill_rows(row.id | effect_row_bit);
    std::vector<const info::skillinf_t*> rows;
    rows.reserve(effect_rows.size() + 1);
    for (const info::skillinf_t& effect_row : effect_rows)
        rows.push_back(&effect_row);
    std::sort(rows.begin(), rows.end(),
              [](const info::skillinf_t* a, const info::skillinf_t* b) { return a->order < b->order; });
    const auto first_after = std::stable_partition(rows.begin(), rows.end(),
                                                   [](const info::skillinf_t* r) { return r->flag(85, 5); });
    rows.insert(first_after, &row);
    return rows;
}

} // namespace orvane::battle::logic
