#include "interface/commands/command/actor_command.h"

#include "interface/commands/presentation/implement.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

std::vector<std::int32_t> sorted_unique(std::vector<std::int32_t> units)
{
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    return units;
}

} // namespace

has_actors_t::has_actors_t(std::vector<std::int32_t> units) : unit_ids(sorted_unique(std::move(units))) {}

void moment_actor_command_t::run()
{
    if (const std::shared_ptr<actor_t> actor = owner->actors.find_actor(unit_id))
        run_on(*actor);
}

void actor_callback_t::run_on(actor_t& actor)
{
    if (function)
        function(actor);
}

void actors_callback_t::run()
{
    if (!function)
        return;
    for (const std::int32_t unit : unit_ids)
        if (const std::shared_ptr<actor_t> actor = owner->actors.find_actor(unit))
            function(*actor);
}

void actor_block_callback_t::run()
{
    if (!function)
        return;
    block_t block;
    block.reserve(unit_ids.size());
    for (const std::int32_t unit : unit_ids)
        block.push_back(owner->actors.find_actor(unit));
    function(block);
}

void sustained_actor_command_t::on_start()
{
    const std::shared_ptr<actor_t> found = owner->actors.find_actor(unit_id);
    if (!found) {
        actor.reset();
        finish();
        return;
    }
    sustained_command_t::on_start();
    actor = found;
    begin(*found);
}

void sustained_actor_command_t::on_stop()
{
    const std::shared_ptr<actor_t> held = started() ? actor.lock() : owner->actors.find_actor(unit_id);
    end(held.get());
}

} // namespace orvane::Interface
