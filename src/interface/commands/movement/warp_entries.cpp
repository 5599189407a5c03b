// The facade's warp entries: an executor held for as long as a token lives, for a warp the
// battle presentation made, or for the battle's warp record of an action.
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/grid_world.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"
#include "interface/commands/command/waits.h"
#include "interface/commands/movement/warp.h"

#include <algorithm>
#include <functional>

namespace orvane::Interface {

namespace {

// When run on the unit's actor: the warp's executor held in the main driver until the token
// has expired.
class warp_hold_t : public moment_actor_command_t {
public:
    using source_t = std::function<std::shared_ptr<warp_t>(actor_t&)>;

    warp_hold_t(implement_t* owner, std::int32_t unit, source_t source, std::shared_ptr<void> token)
        : moment_actor_command_t(owner, unit), source(std::move(source)), token(std::move(token))
    {
    }

protected:
    void run_on(actor_t& actor) override
    {
        // Held no longer than the run, so the wait below watches the token's real holders.
        const std::shared_ptr<void> watched = std::move(token);
        const std::shared_ptr<warp_t> warp = source(actor);
        source = nullptr;
        if (!warp)
            return;
        if (std::shared_ptr<warp_t::executor_t> executor = warp->executor(*owner, actor))
            owner->main_driver->push(std::make_shared<wait_watch_t>(owner, watched))
                ->push(std::make_shared<callback_t>(owner, [executor = std::move(executor)]() mutable {
                    executor.reset();
                }));
    }

private:
    source_t source;
    std::shared_ptr<void> token;
};

bool is_absent(std::int32_t coordinate)
{
    return coordinate == stratum::unset_coord;
}

// The cell the actor stands on, from its base position; absent coordinates where it has none.
std::array<std::int32_t, 2> standing_cell(const actor_t& actor)
{
    const stratum::cell_pos cell = stratum::cell_of_point(stratum::world_to_point(actor.base_position()));
    return {cell.x, cell.y};
}

} // namespace

// From the actor's cell to the record's, facing the way of the jump both ways.
std::shared_ptr<warp_t> record_warp(implement_t& owner, const std::shared_ptr<battle::warp_command_t>& record,
                                    actor_t& actor)
{
    // A hug begun in the action turns the warp off, up to the moment it would start.
    if (!record->enabled)
        return nullptr;
    std::erase_if(owner.warp_batches, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [source, warp] : owner.warp_batches)
        if (source.lock() == record && warp->unit == actor.unit_id)
            return warp;
    auto route = std::make_shared<warp_route_t>();
    route->start_cell = standing_cell(actor);
    route->target_cell = record->cell;
    const bool placed =
        std::ranges::none_of(route->start_cell, is_absent) && std::ranges::none_of(record->cell, is_absent);
    const auto step = [&](std::size_t axis) {
        return std::int32_t(std::uint32_t(record->cell[axis]) - std::uint32_t(route->start_cell[axis]));
    };
    route->target_direction = placed ? stratum::direction_of_offset({step(0), step(1)}) : stratum::no_direction;
    route->start_direction = route->target_direction;
    auto warp = std::make_shared<warp_t>();
    warp->lead = record->serial;
    warp->unit = actor.unit_id;
    warp->route = std::move(route);
    owner.warp_batches.emplace_back(record, warp);
    return warp;
}

battle::presentation_command_ptr interface_t::warp(std::int32_t unit, std::shared_ptr<warp_t> warp,
                                                   std::shared_ptr<void> token)
{
    if (!warp)
        return finished_command();
    return std::make_shared<warp_hold_t>(
        impl_raw, unit, [warp = std::move(warp)](actor_t&) { return warp; }, std::move(token));
}

battle::presentation_command_ptr interface_t::hold_warp_actor(std::int32_t unit, std::shared_ptr<void> warp,
                                                              std::shared_ptr<int> token)
{
    if (!warp)
        return finished_command();
    // The battle's warp records are the only warps its action orders hand over.
    auto record = std::static_pointer_cast<battle::warp_command_t>(std::move(warp));
    return std::make_shared<warp_hold_t>(
        impl_raw, unit,
        [owner = impl_raw, record = std::move(record)](actor_t& actor) { return record_warp(*owner, record, actor); },
        std::move(token));
}

} // namespace orvane::Interface
