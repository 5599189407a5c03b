#include "battle/logic/choices/warping.h"

#include "battle/stratum/grid_directions.h"
#include "battle/unit/unit.h"

#include <cmath>

namespace orvane::battle::logic {
namespace {

float coordinate(std::int32_t value)
{
    return value == stratum::unset_coord ? NAN : float(value);
}

// A held unit faces from the destination toward its holder; without a direction it keeps the
// destination's facing.
std::int32_t facing_toward_holder(const horizontal_t& destination, const unit::unit_t& holder)
{
    const stratum::grid_point centre = stratum::cell_center(holder.area);
    const D3DXVECTOR2 offset{centre.x - coordinate(destination.x), centre.y - coordinate(destination.y)};
    const stratum::direction direction = stratum::direction_of(offset);
    return direction < 0 ? destination.facing : direction;
}

void put(unit::unit_t& unit, const horizontal_t& position)
{
    unit.area = {position.x, position.y, position.x + unit.size, position.y + unit.size};
    unit.dir = position.facing;
}

} // namespace

warping_t::warping_t(const warp_locate_t& locate, std::weak_ptr<unit::unit_t> user, std::weak_ptr<unit::unit_t> warped)
    : warp_locate_t(locate), has_lt_t(destination.x, destination.y), user_(std::move(user)), warped_(std::move(warped))
{
}

warping_t::~warping_t()
{
    finish();
}

void warping_t::place(const horizontal_t& position) const
{
    if (const std::shared_ptr<unit::unit_t> unit = warped_.lock())
        put(*unit, position);
}

void warping_t::finish()
{
    const std::shared_ptr<unit::unit_t> unit = warped_.lock();
    warped_.reset();
    if (!unit || !unit->is_alive())
        return;
    if (const std::shared_ptr<unit::unit_t> holder = unit->hug.holder_unit())
        put(*unit, {holder->area.x0, holder->area.y0, facing_toward_holder(destination, *holder)});
    else if (unit->hug.owned)
        put(*unit, {unit->hug.owned->holder_now_x, unit->hug.owned->holder_now_z, destination.facing});
    else
        put(*unit, destination);
}

} // namespace orvane::battle::logic
