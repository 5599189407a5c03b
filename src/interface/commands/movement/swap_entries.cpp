// The facade's exchanges of places: each pushes its `swap_t` into the presentation's own
// container when the driver reaches it, so the exchange runs outside the caller's chain.
#include "battle/presentation/exchange_time.h"
#include "battle/stratum/grid_world.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/implement.h"
#include "interface/commands/presentation/interface.h"
#include "interface/commands/movement/swap.h"
#include "interface/commands/command/waits.h"

namespace orvane::Interface {

namespace {

using battle::exchange_seconds;

stratum::grid_point point_of(const std::array<float, 2>& point)
{
    return {point[0], point[1]};
}

stratum::grid_point puppet_point(const actor_t& actor)
{
    const float* at = actor.puppet ? actor.puppet->node_ptr->base_position : nullptr;
    return at ? stratum::world_to_point({at[0], at[1], at[2]}) : stratum::world_to_point(actor.base_position());
}

stratum::grid_point midpoint(stratum::grid_point a, stratum::grid_point b)
{
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

} // namespace

battle::presentation_command_ptr interface_t::swap(std::int32_t unit, bool arriving, std::array<float, 2> point,
                                                   std::weak_ptr<void> watched, double duration)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [=, owner = impl_raw](actor_t& /*actor*/) {
        owner->main_driver->push(
            std::make_shared<swap_t>(owner, unit, arriving, point_of(point), duration, watched));
    });
}

battle::presentation_command_ptr interface_t::swap(std::int32_t unit, std::array<float, 2> point, double start)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [=, owner = impl_raw](actor_t& /*actor*/) {
        auto exchange = std::make_shared<swap_t>(owner, unit, true, point_of(point), exchange_seconds,
                                                 std::weak_ptr<void>());
        if (start > 0.0)
            owner->main_driver->push(std::make_shared<wait_time_t>(owner, start))->push(std::move(exchange));
        else
            owner->main_driver->push(std::move(exchange));
    });
}

battle::presentation_command_ptr interface_t::companion_leaves(std::int32_t unit, std::array<float, 2> point)
{
    return swap(unit, false, point, {}, exchange_seconds);
}

battle::presentation_command_ptr interface_t::companion_arrives(std::int32_t unit, std::array<float, 2> point)
{
    return swap(unit, true, point, {}, exchange_seconds);
}

battle::presentation_command_ptr interface_t::swap_actors(std::vector<std::int32_t> units, std::array<float, 2> point,
                                                          std::weak_ptr<void> watched, double duration)
{
    const std::size_t given = units.size();
    return std::make_shared<actor_block_callback_t>(
        impl_raw, std::move(units), [=, owner = impl_raw](actor_block_callback_t::block_t& actors) {
            // Two distinct units, both with actors; the block is in ascending unit order.
            if (given != 2 || actors.size() != 2 || !actors[0] || !actors[1])
                return;
            const stratum::grid_point a = puppet_point(*actors[0]);
            const stratum::grid_point b = puppet_point(*actors[1]);
            const stratum::grid_point to = point_of(point);
            owner->main_driver->push(std::make_shared<swap_t>(owner, actors[0], midpoint(to, a), to, duration, watched));
            owner->main_driver->push(std::make_shared<swap_t>(owner, actors[1], midpoint(a, b), a, duration, watched));
        });
}

} // namespace orvane::Interface
