#include "battle/system/party/party_members.h"

#include "battle/system/world/system.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "foundation/log/logstream.h"
#include "foundation/types/counter_guard.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

namespace orvane::battle {

namespace {

// A member with a passive of this kind stays in the party whether or not it stands.
constexpr std::int32_t always_kept_member_kind = 131;

valet_order_t key_of(const unit::valet_unit_t& unit)
{
    return {unit.chain_order, unit.chain_flag};
}

void set_key(unit::valet_unit_t& unit, const valet_order_t& key)
{
    unit.chain_order = key.order;
    unit.chain_flag = key.flag;
}

// The key right after `key`. The largest order has none: a wrapped order would sort before
// every other member and could land on a key another member holds.
valet_order_t after(const valet_order_t& key, std::int32_t serial)
{
    if (key.order == INT32_MAX) {
        logstream::instance() << "battle\\party(1): error: no order key after the last member. " << std::hex
                              << std::uint32_t(serial) << std::dec << log_endl;
        throw std::overflow_error("no party order key after the last member");
    }
    return {key.order + 1, key.flag};
}

valet_order_t last_key(const system_t& system)
{
    return system.chain.entries.empty() ? valet_order_t{} : system.chain.entries.rbegin()->first;
}

bool is_entered(const system_t& system, const unit::valet_unit_t& unit)
{
    return std::any_of(system.chain.entries.begin(), system.chain.entries.end(),
                       [&](const auto& entry) { return entry.second.lock().get() == &unit; });
}

std::vector<std::shared_ptr<unit::valet_unit_t>> live_members(const system_t& system)
{
    std::vector<std::shared_ptr<unit::valet_unit_t>> members;
    for (const auto& [key, held] : system.chain.entries)
        if (auto member = std::dynamic_pointer_cast<unit::valet_unit_t>(held.lock()))
            members.push_back(std::move(member));
    return members;
}

void sort_by_keys(std::vector<std::shared_ptr<unit::valet_unit_t>>& units)
{
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return key_of(*a) < key_of(*b); });
}

// Each unit's key, or the one after its predecessor's (the first's predecessor is `last`) when
// it is not greater. All are worked out before any unit changes, so a key with no successor
// leaves every unit as it was.
std::vector<valet_order_t> ascending_keys(const std::vector<std::shared_ptr<unit::valet_unit_t>>& units,
                                          std::optional<valet_order_t> last)
{
    std::vector<valet_order_t> keys;
    for (const std::shared_ptr<unit::valet_unit_t>& unit : units) {
        valet_order_t key = key_of(*unit);
        if (last && !(*last < key))
            key = after(*last, unit->unit_id);
        keys.push_back(key);
        last = key;
    }
    return keys;
}

} // namespace

void register_member(system_t& system, const std::shared_ptr<unit::valet_unit_t>& unit)
{
    // The chain's walk depth stays raised while a registration runs.
    const counter_guard_t walk(system.chain.walk_depth);
    if (!is_entered(system, *unit)) {
        if (system.chain.entries.contains(key_of(*unit)))
            set_key(*unit, after(last_key(system), unit->unit_id));
        system.chain.entries.emplace(key_of(*unit), unit);
    }
    system.valet_orders[unit->unit_id] = key_of(*unit);
    system.member_units[unit->member_id] = unit;
    system.member_serials[std::uint32_t(unit->unit_id)] = unit;
}

void register_members(system_t& system, std::vector<std::shared_ptr<unit::valet_unit_t>> units)
{
    const counter_guard_t walk(system.chain.walk_depth);
    std::erase(units, nullptr);
    sort_by_keys(units);
    const std::vector<valet_order_t> keys = ascending_keys(units, last_key(system));
    for (std::size_t i = 0; i < units.size(); ++i) {
        set_key(*units[i], keys[i]);
        register_member(system, units[i]);
    }
}

void add_member(system_t& system, const std::shared_ptr<unit::valet_unit_t>& unit)
{
    {
        const counter_guard_t walk(system.chain.walk_depth);
        register_member(system, unit);
    }
    renumber_members(system);
}

void renumber_members(system_t& system)
{
    // A walk further up stands on the chain's entries: replacing them now would leave it on
    // freed nodes, so the renumbering waits until the outermost walk has ended.
    if (system.chain.walk_depth > 0) {
        system.chain.reorder_pending = true;
        return;
    }
    const counter_guard_t walk(system.chain.walk_depth);
    std::vector<std::shared_ptr<unit::valet_unit_t>> members = live_members(system);
    const bool ascending = std::adjacent_find(members.begin(), members.end(), [](const auto& a, const auto& b) {
                               return !(key_of(*a) < key_of(*b));
                           }) == members.end();
    if (members.size() < 2 || ascending) {
        system.chain.reorder_pending = false;
        return;
    }
    sort_by_keys(members);
    const std::vector<valet_order_t> keys = ascending_keys(members, std::nullopt);
    decltype(system.chain.entries) entries;
    decltype(system.valet_orders) orders;
    for (std::size_t i = 0; i < members.size(); ++i) {
        set_key(*members[i], keys[i]);
        entries.emplace(keys[i], members[i]);
        orders[members[i]->unit_id] = keys[i];
    }
    system.chain.entries = std::move(entries);
    system.valet_orders = std::move(orders);
    system.chain.reorder_pending = false;
}

std::int32_t next_member_order(const system_t& system)
{
    return system.chain.entries.empty() ? 0 : after(last_key(system), 0).order;
}

void system_t::settle_member_order()
{
    if (chain.reorder_pending && chain.walk_depth == 0)
        renumber_members(*this);
}

void for_each_valet(system_t& system, const std::function<void(unit::valet_unit_t&)>& visitor)
{
    system.visit_tracked_units([&](unit::unit_t& unit) {
        if (auto* valet = dynamic_cast<unit::valet_unit_t*>(&unit))
            visitor(*valet);
    });
}

void keep_members_active(system_t& system)
{
    for_each_valet(system, [](unit::valet_unit_t& valet) {
        if (valet.member_id != 0 && (valet.is_able() || valet.has_passive_kind(always_kept_member_kind)))
            data::set_valet_active(valet.member_id, true);
    });
}

} // namespace orvane::battle
