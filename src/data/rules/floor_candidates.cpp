#include "data/rules/floor_candidates.h"

#include "data/rules/drops.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <unordered_set>

namespace orvane::info {

namespace {

// The drop rows of stops: the difficulty's that take part in the mode, then the mode's whose id
// was not met yet.
template <class Visit>
void visit_stop_rows(std::int32_t difficulty, maze_mode_t mode, Visit&& visit)
{
    std::unordered_set<std::int32_t> seen;
    const std::uint8_t mode_bit = drop_mode_bit(mode);
    const auto stop_of = [](const droppedinf_t& row) {
        const unitinf_t* unit = find_unitinf(row.item_id);
        return unit && is_stop_row(*unit);
    };
    for (const droppedinf_t* row = dropped_begin_for(difficulty); row != dropped_end_for(difficulty); ++row)
        if ((row->mode_flags & mode_bit) && seen.insert(row->item_id).second && stop_of(*row))
            visit(*row);
    for (const droppedinf_t& row : dropped_rows_for_mode(mode))
        if (!seen.contains(row.item_id) && stop_of(row))
            visit(row);
}

} // namespace

bool is_stop_row(const unitinf_t& row)
{
    return row.is_inert() && (row.kind == 1 || row.is_trap());
}

std::vector<std::int32_t> collect_stop_candidates(std::int32_t difficulty, std::int32_t level, maze_mode_t mode)
{
    std::vector<std::int32_t> ids;
    visit_stop_rows(difficulty, mode, [&](const droppedinf_t& row) {
        if (drop_row_holds_level(row, level) && !(curve_percent(row.curve(), level) > 0.0))
            ids.push_back(row.item_id);
    });
    return ids;
}

std::vector<candidate_t> pick_initial_stops(std::int32_t difficulty, std::int32_t level, maze_mode_t mode)
{
    std::vector<candidate_t> candidates;
    visit_stop_rows(difficulty, mode, [&](const droppedinf_t& row) {
        if (const double weight = curve_percent(row.curve(), level); weight > 0.0)
            candidates.push_back({weight, row.item_id});
    });
    return candidates;
}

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
        if (row.is_trap() && !row.is_inert() && row.minimum_level() <= floor->level)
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
