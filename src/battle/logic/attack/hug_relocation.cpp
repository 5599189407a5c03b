#include "battle/logic/attack/hug_relocation.h"

#include "battle/act/action/action.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/stratum/box_geometry.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <cmath>
#include <limits>

namespace orvane::battle::logic {

namespace {

// The holder's footprint cell nearest the point, rows in the outer loop; the first nearest wins.
stratum::cell_pos nearest_footprint_cell(const stratum::cell_box& footprint, stratum::grid_point point)
{
    stratum::cell_pos best{footprint.x0, footprint.y0};
    double best_distance = std::numeric_limits<double>::infinity();
    for (std::int32_t y = footprint.y0; y < footprint.y1; ++y)
        for (std::int32_t x = footprint.x0; x < footprint.x1; ++x) {
            const double distance = std::hypot(double(x) - point.x, double(y) - point.y);
            if (distance < best_distance) {
                best_distance = distance;
                best = {x, y};
            }
        }
    return best;
}

} // namespace

void relocate_hug_partner(unit::unit_t& holder, const relocation_callback_t& moved)
{
    const std::shared_ptr<unit::unit_t> held = holder.hug.held_unit();
    if (!held)
        return;
    if (holder.hug.owned) {
        holder.hug.owned->held_start_x = held->area.x0;
        holder.hug.owned->held_start_z = held->area.y0;
    }
    stratum::cell_pos cell{holder.area.x0, holder.area.y0};
    if (holder.size > 1)
        if (const std::shared_ptr<unit::hug_t> hug = held->hug.held_in.lock()) {
            const stratum::cell_box pair = hug->pair();
            // An unset coordinate is no place: the top-left cell stays.
            if (pair.x0 != info::unset_int && pair.y0 != info::unset_int)
                cell = nearest_footprint_cell(holder.area, stratum::cell_center(pair));
        }
    if (cell.x == held->area.x0 && cell.y == held->area.y0)
        return;
    const stratum::cell_box before = held->area;
    held->area = {cell.x, cell.y, cell.x + held->size, cell.y + held->size};
    moved(*held, before);
}

void relocate_hug_partner(act::action_t& order, act::subject_t& subject, unit::unit_t& holder)
{
    relocate_hug_partner(holder, [&](unit::unit_t& moved, const stratum::cell_box& before) {
        record_relocation(order, subject, moved, before);
    });
}

void relocate_hug_partner(act::action_t& order, unit::unit_t& holder)
{
    relocate_hug_partner(holder, [&](unit::unit_t& moved, const stratum::cell_box& before) {
        record_relocation(order, moved, before);
    });
}

void record_relocation(act::action_t& order, act::subject_t& /*subject*/, unit::unit_t& moved,
                       const stratum::cell_box& before)
{
    record_relocation(order, moved, before);
}

void record_relocation(act::action_t& order, unit::unit_t& moved, const stratum::cell_box& before)
{
    const cell_area_t now = act::area_of(moved.area);
    bool recorded = false;
    for (act::subject_t& view : order.subjects)
        if (view.serial == moved.unit_id) {
            view.second_area = now;
            recorded = true;
        }
    if (order.user.serial == moved.unit_id) {
        order.user.second_area = now;
        recorded = true;
    }
    if (!recorded) {
        const auto [entry, added] = order.relocations.try_emplace(moved.unit_id, act::area_of(before), now);
        if (!added)
            entry->second.second = now;
    }
    note_relocated_unit(std::static_pointer_cast<unit::unit_t>(moved.shared_from_this()));
}

} // namespace orvane::battle::logic
