#include "battle/logic/ranges/target_finder.h"

#include "battle/system/world/system.h"
#include "battle/system/floors/unit_cells.h"
#include "battle/unit/unit.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

// Centres over bounds larger than this are not mapped (a few reach cells far apart).
constexpr std::int64_t most_mapped_cells = 1 << 16;

// The rows or columns from `first` to `last` that lie within `from` .. `to`; empty when first > last.
std::pair<std::int64_t, std::int64_t> clipped(std::int64_t first, std::int64_t last, std::int64_t from, std::int64_t to)
{
    return {std::max(first, from), std::min(last, to)};
}

} // namespace

target_finder_t::target_finder_t(const target_context_t& context, bool every_side,
                                 const std::optional<cell_bounds_t>& region)
    : context_(context)
{
    const unit_search_rule_t search = unit_search_rule(context, every_side);
    rule_ = search.rule;
    const auto gather = [&](unit::unit_t& unit) {
        if (!(search.skip_user && &unit == &context.user))
            candidates_->push_back({&unit, std::nullopt});
    };
    const unit_cells_t& units = unit_cells(*context.user.system);
    if (region)
        units.visit_near(region->x0, region->y0, region->x1, region->y1, gather);
    else
        units.visit_all(gather);
}

bool target_finder_t::aimable(candidate_t& candidate)
{
    if (!candidate.aimable)
        candidate.aimable = may_aim_at(context_, *candidate.unit, rule_);
    return *candidate.aimable;
}

void target_finder_t::map_centres(std::span<const stratum::cell_pos> centres, const cell_bounds_t& bounds,
                                  const cell_bounds_t& shape)
{
    const std::int64_t width = bounds.x1 - bounds.x0 + 1;
    if (bounds.empty() || shape.empty() || width * (bounds.y1 - bounds.y0 + 1) > most_mapped_cells)
        return;
    mapped_ = bounds;
    marks_->assign(std::size_t(width * (bounds.y1 - bounds.y0 + 1)), 0);
    // The marks of row y, indexed by x.
    const auto row = [&, marks = marks_->data()](std::int64_t y) {
        return marks + (y - bounds.y0) * width - bounds.x0;
    };
    for (stratum::cell_pos at : centres)
        row(at.y)[at.x] |= centre;
    const auto mark_all = [&](std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, centre_mark mark) {
        for (std::int64_t y = y0; y <= y1; ++y)
            std::for_each(row(y) + x0, row(y) + x1 + 1, [mark](std::uint8_t& marks) { marks |= mark; });
    };
    for (candidate_t& candidate : *candidates_) {
        const stratum::cell_box& box = candidate.unit->area;
        // The centres whose area's bounds meet the box, as `cell_bounds_t::meets` tests them.
        const auto [x0, x1] =
            clipped(std::int64_t(box.x0) - shape.x1, std::int64_t(box.x1) - 1 - shape.x0, bounds.x0, bounds.x1);
        const auto [y0, y1] =
            clipped(std::int64_t(box.y0) - shape.y1, std::int64_t(box.y1) - 1 - shape.y0, bounds.y0, bounds.y1);
        bool near_a_centre = false;
        for (std::int64_t y = y0; y <= y1 && !near_a_centre && x0 <= x1; ++y)
            near_a_centre =
                std::any_of(row(y) + x0, row(y) + x1 + 1, [](std::uint8_t marks) { return (marks & centre) != 0; });
        if (!near_a_centre || !aimable(candidate))
            continue;
        mark_all(x0, x1, y0, y1, area_met);
        const auto [sx0, sx1] = clipped(box.x0, std::int64_t(box.x1) - 1, bounds.x0, bounds.x1);
        const auto [sy0, sy1] = clipped(box.y0, std::int64_t(box.y1) - 1, bounds.y0, bounds.y1);
        if (sx0 <= sx1)
            mark_all(sx0, sx1, sy0, sy1, stood_on);
    }
}

shared_units_t target_finder_t::on_cells(std::span<const stratum::cell_pos> cells)
{
    shared_units_t found;
    if (cells.empty())
        return found;
    const cell_bounds_t bounds = sorted_cell_bounds(cells);
    for (candidate_t& candidate : *candidates_) {
        unit::unit_t& unit = *candidate.unit;
        if (bounds.meets(unit.area) && aimable(candidate)
            && footprint_hit(unit.area, context_.user, context_.corridor_lines, cells))
            found.push_back(std::static_pointer_cast<unit::unit_t>(unit.shared_from_this()));
    }
    return found;
}

} // namespace orvane::battle::logic
