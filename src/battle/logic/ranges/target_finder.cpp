#include "battle/logic/ranges/target_finder.h"

#include "battle/system/system.h"
#include "battle/system/unit_cells.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

target_finder_t::target_finder_t(const target_context_t& context, bool every_side,
                                 const std::optional<cell_bounds_t>& region)
    : context_(context)
{
    const unit_search_rule_t search = unit_search_rule(context, every_side);
    rule_ = search.rule;
    const auto gather = [&](unit::unit_t& unit) {
        if (!(search.skip_user && &unit == &context.user))
            candidates_.push_back({&unit, std::nullopt});
    };
    const unit_cells_t& units = unit_cells(*context.user.system);
    if (region)
        units.visit_near(region->x0, region->y0, region->x1, region->y1, gather);
    else
        units.visit_all(gather);
}

shared_units_t target_finder_t::on_cells(std::span<const stratum::cell_pos> cells)
{
    shared_units_t found;
    if (cells.empty())
        return found;
    const cell_bounds_t bounds = sorted_cell_bounds(cells);
    for (candidate_t& candidate : candidates_) {
        unit::unit_t& unit = *candidate.unit;
        if (!bounds.meets(unit.area))
            continue;
        if (!candidate.aimable)
            candidate.aimable = may_aim_at(context_, unit, rule_);
        if (*candidate.aimable && footprint_hit(unit.area, context_.user, context_.corridor_lines, cells))
            found.push_back(std::static_pointer_cast<unit::unit_t>(unit.shared_from_this()));
    }
    return found;
}

} // namespace orvane::battle::logic
