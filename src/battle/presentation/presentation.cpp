#include "battle/presentation/presentation.h"

#include "foundation/installed_part.h"

#include <algorithm>

namespace orvane::battle {

namespace {

port_slot<presentation_port_t>& presentation_slot()
{
    static port_slot<presentation_port_t> slot;
    return slot;
}

std::vector<std::int32_t> pair_of(std::int32_t unit, std::int32_t other)
{
    return other ? std::vector<std::int32_t>{unit, other} : std::vector<std::int32_t>{unit};
}

} // namespace

presentation_command_ptr presentation_t::select_actors_commands(std::vector<std::int32_t> units)
{
    std::sort(units.begin(), units.end());
    return join_actors(command_container_t::main, std::move(units));
}

presentation_command_ptr presentation_t::select_actors_waits(std::vector<std::int32_t> units)
{
    std::sort(units.begin(), units.end());
    return join_actors(command_container_t::second, std::move(units));
}

presentation_command_ptr presentation_t::select_pair_commands(std::int32_t unit, std::int32_t other)
{
    return join_actors(command_container_t::main, pair_of(unit, other));
}

presentation_command_ptr presentation_t::select_pair_waits(std::int32_t unit, std::int32_t other)
{
    return join_actors(command_container_t::second, pair_of(unit, other));
}

presentation_port_t& presentation_port()
{
    return presentation_slot().get();
}

void install_presentation_port(presentation_port_t* port)
{
    presentation_slot().install(port);
}

} // namespace orvane::battle
