// The facade's placement entries: the actor put on a cell, a grid point or a height when the
// driver reaches the command. The whole target is worked out first; a NaN anywhere in it leaves
// the actor where it is, and the marker's cell is set before the position.
#include "battle/stratum/grid.h"
#include "battle/stratum/grid_world.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"

#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

// The marker's cell first, then the position; nothing when a coordinate of the target is NaN.
void place(actor_t& actor, stratum::cell_pos cell, const D3DXVECTOR3& at)
{
    if (std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z))
        return;
    actor.set_cell(cell.x, cell.y);
    actor.set_position(at);
}

float floor_height(float height)
{
    return std::isnan(height) ? 0.0f : height;
}

} // namespace

battle::presentation_command_ptr interface_t::put_on_cell(std::int32_t unit, std::array<std::int32_t, 2> cell)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [cell](actor_t& actor) {
        D3DXVECTOR3 at = stratum::cell_pos_to_world({cell[0], cell[1]});
        at.y = actor.base_position().y;
        place(actor, {cell[0], cell[1]}, at);
    });
}

battle::presentation_command_ptr interface_t::put_at(std::int32_t unit, std::int32_t x, std::int32_t y,
                                                     std::uint32_t /*flags*/)
{
    return put_on_cell(unit, {x, y});
}

battle::presentation_command_ptr interface_t::combine(std::int32_t unit, std::array<std::int32_t, 2> cell)
{
    return combine(unit, cell, std::numeric_limits<float>::quiet_NaN());
}

battle::presentation_command_ptr interface_t::combine(std::int32_t unit, std::array<std::int32_t, 2> cell, float height)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [cell, height](actor_t& actor) {
        place(actor, {cell[0], cell[1]},
              stratum::point_to_world_at(stratum::cell_to_point({cell[0], cell[1]}), floor_height(height)));
    });
}

battle::presentation_command_ptr interface_t::put_on_grid(std::int32_t unit, std::array<float, 2> point, float height)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [point, height](actor_t& actor) {
        const stratum::grid_point at(point[0], point[1]);
        place(actor, stratum::cell_of_point(at), stratum::point_to_world_at(at, floor_height(height)));
    });
}

battle::presentation_command_ptr interface_t::raise_actor(std::int32_t unit, float height)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [height](actor_t& actor) {
        if (std::isnan(height))
            return;
        const D3DXVECTOR3& at = actor.base_position();
        actor.set_position({at.x, height, at.z});
    });
}

} // namespace orvane::Interface
