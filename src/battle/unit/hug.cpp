#include "battle/unit/hug.h"

#include "battle/stratum/grid_directions.h"
#include "battle/unit/unit.h"

#include <cmath>
#include <numbers>

namespace orvane::battle::unit {

namespace {

// 0 within a tenth of a cell, else the nearest of the eight sectors of the angle from north.
std::int32_t hug_direction(const stratum::grid_point& from, const stratum::grid_point& to)
{
    const double dx = double(to.x) - from.x;
    const double dz = double(to.y) - from.y;
    if (dx * dx + dz * dz <= 0.01)
        return 0;
    const double angle = std::atan2(dz, dx) + std::numbers::pi / 2;
    const double sector = std::round(angle * 8 / (2 * std::numbers::pi));
    if (!std::isfinite(sector))
        return 0;
    return ((std::int32_t(sector) % 8) + 8) % 8;
}

} // namespace

stratum::cell_pos hug_t::held_position() const
{
    if (holder_now_x == holder_start_x && holder_now_z == holder_start_z)
        return {held_start_x, held_start_z};
    const stratum::cell_pos step = stratum::direction_vector(dir);
    return {holder_now_x + step.x, holder_now_z + step.y};
}

stratum::cell_box hug_t::pair() const
{
    const stratum::cell_pos at = held_position();
    std::int32_t width = 1;
    std::int32_t height = 1;
    if (const std::shared_ptr<unit_t> unit = held.lock()) {
        width = unit->area.x1 - unit->area.x0;
        height = unit->area.y1 - unit->area.y0;
    }
    return {at.x, at.y, at.x + width, at.y + height};
}

std::shared_ptr<unit_t> hug_slot_t::holder_unit() const
{
    const std::shared_ptr<hug_t> hug = held_in.lock();
    return hug ? hug->holder.lock() : nullptr;
}

std::shared_ptr<unit_t> hug_slot_t::held_unit() const
{
    return owned ? owned->held.lock() : nullptr;
}

std::shared_ptr<hug_t> begin_hug(unit_t& held, unit_t& holder)
{
    held.hug.release();
    holder.hug.release();
    auto hug = std::make_shared<hug_t>();
    hug->holder = unit_ref_t(holder);
    hug->held = unit_ref_t(held);
    hug->holder_now_x = hug->holder_start_x = holder.area.x0;
    hug->holder_now_z = hug->holder_start_z = holder.area.y0;
    const stratum::cell_box anchor = held.anchor_area();
    hug->held_start_x = anchor.x0;
    hug->held_start_z = anchor.y0;
    hug->dir = hug_direction(stratum::cell_center(holder.area), stratum::cell_center(anchor));
    holder.hug.owned = hug;
    held.hug.held_in = hug;
    return hug;
}

hug_facing_t begin_hug_facing(unit_t& held, unit_t& holder)
{
    std::shared_ptr<hug_t> hug = begin_hug(held, holder);
    const stratum::direction facing = stratum::rotate_direction(hug->dir, 4);
    return {std::move(hug), facing};
}

hug_end_t end_hug(std::shared_ptr<hug_t>& hug)
{
    if (!hug)
        return {};
    std::shared_ptr<unit_t> held = hug->held.lock();
    std::shared_ptr<unit_t> holder = hug->holder.lock();
    const stratum::cell_pos at = hug->held_position();
    hug.reset();
    if (!held)
        return {};
    held->hug.held_in.reset();
    return {at, std::move(holder), std::move(held)};
}

void renew_hug(unit_t& held, unit_t& holder)
{
    if (!holder.hug.owned) {
        begin_hug_facing(held, holder);
        return;
    }
    const hug_t old = *holder.hug.owned;
    const std::shared_ptr<hug_t> hug = begin_hug(held, holder);
    hug->holder_now_x = old.holder_now_x;
    hug->holder_now_z = old.holder_now_z;
    hug->holder_start_x = old.holder_start_x;
    hug->holder_start_z = old.holder_start_z;
    hug->held_start_x = old.held_start_x;
    hug->held_start_z = old.held_start_z;
    hug->dir = old.dir;
}

} // namespace orvane::battle::unit
