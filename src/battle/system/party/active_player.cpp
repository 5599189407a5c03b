#include "battle/system/party/active_player.h"

#include "battle/system/world/battle_process.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_placement.h"
#include "battle/unit/player_unit.h"
#include "data/record/game_variables.h"
#include "foundation/types/installed_part.h"

namespace orvane::battle {

namespace {

constexpr std::size_t active_member_variable = 0;
constexpr std::int32_t placed_facing = 4;

port_slot<party_switch_port_t>& party_switch_slot()
{
    static port_slot<party_switch_port_t> slot;
    return slot;
}

void tell_camp(std::int32_t id)
{
    std::vector<std::weak_ptr<player_observer_t>>* observers = party_switch_port().camp_observers();
    if (!observers)
        return;
    // An observer may close the camp or change the list while it is told: tell copies.
    std::erase_if(*observers, [](const std::weak_ptr<player_observer_t>& entry) { return entry.expired(); });
    std::vector<std::shared_ptr<player_observer_t>> live;
    live.reserve(observers->size());
    for (const auto& entry : *observers)
        if (std::shared_ptr<player_observer_t> observer = entry.lock())
            live.push_back(std::move(observer));
    for (const auto& observer : live)
        observer->player_changed(id);
}

} // namespace

party_switch_port_t& party_switch_port()
{
    return party_switch_slot().get();
}

void install_party_switch_port(party_switch_port_t* port)
{
    party_switch_slot().install(port);
}

switched_player_t switch_player(std::int32_t id, std::int32_t mode, bool forced)
{
    system_t* system = current_system();
    if (!system) {
        data::set_variable(active_member_variable, id);
        return {nullptr, true, nullptr};
    }
    party_switch_port_t& port = party_switch_port();
    if (!forced && !port.controller_waiting() && !port.camp_observers())
        return {};
    const std::shared_ptr<unit::player_unit_t> previous = get_player_unit(*system);
    if (!previous) {
        const set_player_result_t placed = set_player(*system, id, stratum::unset_cell_pos, placed_facing);
        return {placed.ok ? get_player_unit(*system) : nullptr, placed.ok, placed.node};
    }
    const create_player_result_t made =
        create_player(*system, id, {previous->area.x0, previous->area.y0}, previous->dir, mode);
    if (!made.unit)
        return {};
    port.request_pending_save();
    return {made.unit, true, made.node};
}

switched_player_t set_active_player(std::int32_t id, std::int32_t mode, bool forced)
{
    if (id == 0)
        return {};
    const switched_player_t switched = switch_player(id, mode, forced);
    if (!switched.ok)
        return switched;
    tell_camp(id);
    return switched;
}

next_player_t next_active_player(std::int32_t mode)
{
    const data::players_t& members = data::unpack_players();
    if (members.empty())
        return {};
    const std::int32_t current = data::get_variable(active_member_variable);
    auto next = members.upper_bound(current);
    if (!members.contains(current) || next == members.end())
        next = members.begin();
    if (next->first == current)
        return {};
    const std::int32_t id = next->first;
    const switched_player_t switched = set_active_player(id, mode, false);
    return switched.ok ? next_player_t{true, switched.unit, id} : next_player_t{};
}

} // namespace orvane::battle
