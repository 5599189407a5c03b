#include "data/floor_candidates.h"

#include "data/drops.h"
#include "data/lookups.h"

#include <algorithm>

namespace orvane::info {

std::vector<candidate_t> pick_initial_items(std::int32_t floor_id, bool object_drops_only)
{
    std::vector<candidate_t> candidates;
    const floorinf_t* floor = find_floor_by_serial(floor_id);
    if (!floor)
        return candidates;
    for (const droppedinf_t* row = dropped_begin(); row != dropped_end(); ++row) {
        const double weight = curve_percent(row->curve(), floor->level);
        const unitinf_t* item = weight > 0.0 ? find_unitinf(row->item_id) : nullptr;
        if (item && item->is_item() && (!object_drops_only || item->drops_from_object()))
            candidates.push_back({weight, row->item_id});
    }
    return candidates;
}

std::vector<candidate_t> collect_trap_candidates(std::int32_t floor_id)
{
    std::vector<candidate_t> candidates;
    const floorinf_t* floor = find_floor_by_serial(floor_id);
    if (!floor)
        return candidates;
    for (const unitinf_t& row : unit_table().rows())
        if (row.is_trap() && row.minimum_level() <= floor->level)
            candidates.push_back({1.0, row.id});
    return candidates;
}

std::vector<candidate_t> pick_initial_traps(std::int32_t floor_id)
{
    std::vector<candidate_t> picks = collect_trap_candidates(floor_id);
    std::erase_if(picks, [](const candidate_t& c) { return !(c.weight > 0.0); });
    return picks;
}

std::array<double, 4> scaled_stat_block(const std::array<double, 4>& coefficients, const growinf_t* grow,
                                        std::int32_t level)
{
    if (!grow)
        return coefficients;
    const double scale = curve_percent(grow->curve(0), level);
    std::array<double, 4> stats{};
    std::transform(coefficients.begin(), coefficients.end(), stats.begin(), [&](double c) { return c * scale; });
    return stats;
}

} // namespace orvane::info
