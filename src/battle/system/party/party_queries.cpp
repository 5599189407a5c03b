#include "battle/system/party/party_queries.h"

#include "battle/system/party/player_lookup.h"
#include "battle/unit/player_unit.h"
#include "data/tables/lookups.h"
#include "foundation/types/counter_guard.h"

#include <climits>

namespace orvane::battle {

namespace {

constexpr std::int32_t hidden_member_kind = 131;

using chain_entries_t = decltype(unit_chain_map_t::entries);

// The member's own entry: by its key when that entry leads to it, else by a search; the end
// when it has none.
chain_entries_t::iterator entry_of(system_t& system, const unit::unit_t& member)
{
    chain_entries_t& entries = system.chain.entries;
    if (const auto key = system.valet_orders.find(member.unit_id); key != system.valet_orders.end())
        if (const auto found = entries.find(key->second);
            found != entries.end() && found->second.lock().get() == &member)
            return found;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (entry->second.lock().get() == &member)
            return entry;
    return entries.end();
}

std::shared_ptr<unit::unit_t> player_if(system_t& system, bool alive_only)
{
    std::shared_ptr<unit::unit_t> player = get_player_unit(system);
    return player && (!alive_only || player->is_alive()) ? player : nullptr;
}

} // namespace

std::shared_ptr<unit::unit_t> shared_unit(unit::unit_t& unit)
{
    return std::static_pointer_cast<unit::unit_t>(unit.shared_from_this());
}

// The counting walks are the shared visit, which drops expired entries when it is the outermost;
// the others only raise the walk depth while they look.
std::int32_t count_living_tracked_units(system_t& system)
{
    std::int32_t count = 0;
    system.visit_tracked_units([&](unit::unit_t& unit) { count += unit.is_alive() ? 1 : 0; });
    return count;
}

bool any_tracked_unit(system_t& system, bool alive_only)
{
    return system.visit_tracked_units([&](unit::unit_t& unit) { return !alive_only || unit.is_alive(); });
}

std::vector<std::shared_ptr<unit::unit_t>> collect_tracked_units(system_t& system, bool alive_only)
{
    std::vector<std::shared_ptr<unit::unit_t>> members;
    system.visit_tracked_units([&](unit::unit_t& unit) {
        if ((!alive_only || unit.is_alive()) && !unit.has_passive_kind(hidden_member_kind))
            members.push_back(shared_unit(unit));
    });
    return members;
}

std::shared_ptr<unit::unit_t> first_tracked_unit(system_t& system, bool alive_only)
{
    const counter_guard_t walk(system.chain.walk_depth);
    for (const auto& [key, held] : system.chain.entries)
        if (std::shared_ptr<unit::unit_t> unit = held.lock(); unit && (!alive_only || unit->is_alive()))
            return unit;
    return nullptr;
}

std::shared_ptr<unit::unit_t> last_living_tracked_unit(system_t& system)
{
    {
        const counter_guard_t walk(system.chain.walk_depth);
        for (auto entry = system.chain.entries.rbegin(); entry != system.chain.entries.rend(); ++entry)
            if (std::shared_ptr<unit::unit_t> unit = entry->second.lock(); unit && unit->is_alive())
                return unit;
    }
    return player_if(system, true);
}

std::shared_ptr<unit::unit_t> leader_of(system_t& system, const unit::unit_t& member, bool player_alive_only,
                                        bool alive_only, bool use_override)
{
    {
        const counter_guard_t walk(system.chain.walk_depth);
        for (auto entry = entry_of(system, member); entry != system.chain.entries.begin();) {
            --entry;
            if (std::shared_ptr<unit::unit_t> unit = entry->second.lock(); unit && (!alive_only || unit->is_alive()))
                return unit;
        }
    }
    if (use_override)
        if (std::shared_ptr<unit::unit_t> lead = system.lead_override.lock())
            return lead;
    return player_if(system, player_alive_only);
}

std::shared_ptr<unit::unit_t> follower_of(system_t& system, const unit::unit_t& member, bool alive_only)
{
    const counter_guard_t walk(system.chain.walk_depth);
    auto entry = entry_of(system, member);
    if (entry == system.chain.entries.end())
        return nullptr;
    for (++entry; entry != system.chain.entries.end(); ++entry)
        if (std::shared_ptr<unit::unit_t> unit = entry->second.lock(); unit && (!alive_only || unit->is_alive()))
            return unit;
    return nullptr;
}

std::shared_ptr<unit::unit_t> member_unit(const system_t& system, std::int32_t member_id, bool check_hp)
{
    if (member_id == 0)
        return nullptr;
    const auto found = system.member_units.find(member_id);
    if (found == system.member_units.end())
        return nullptr;
    std::shared_ptr<unit::unit_t> unit = found->second.lock();
    return unit && (!check_hp || unit->is_alive()) ? unit : nullptr;
}

bool is_unit_alive(const system_t& system, std::int32_t member_id, bool check_hp)
{
    return member_unit(system, member_id, check_hp) != nullptr;
}

valet_order_t member_sort_key(const system_t& system, const unit::unit_t& unit)
{
    if (unit.side_flags & unit::side_player)
        return {-1, false};
    if (unit.side_flags & unit::side_party_bits)
        if (const auto found = system.valet_orders.find(unit.unit_id); found != system.valet_orders.end())
            return found->second;
    return {INT_MAX, false};
}

std::optional<valet_prerequisites_t> valet_prerequisites(system_t& system, std::int32_t member_id)
{
    if (is_unit_alive(system, member_id, false))
        return std::nullopt;
    valet_prerequisites_t prerequisites{get_player_unit(system), info::find_unitinf(member_id)};
    if (!prerequisites.player || !prerequisites.row)
        return std::nullopt;
    return prerequisites;
}

} // namespace orvane::battle
