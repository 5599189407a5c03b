#include "battle/system/party_members.h"

#include "battle/system/system.h"
#include "battle/unit/valet_unit.h"
#include "foundation/counter_guard.h"

#include <algorithm>

namespace orvane::battle {

namespace {

valet_order_t key_of(const unit::valet_unit_t& unit)
{
    return {unit.chain_order, unit.chain_flag};
}

void set_key(unit::valet_unit_t& unit, const valet_order_t& key)
{
    unit.chain_order = key.order;
    unit.chain_flag = key.flag;
}

valet_order_t after(const valet_order_t& key)
{
    return {std::int32_t(std::uint32_t(key.order) + 1), key.flag};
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

} // namespace

void register_member(system_t& system, const std::shared_ptr<unit::valet_unit_t>& unit)
{
    // The chain's walk depth stays raised while a registration runs.
    const counter_guard_t walk(system.chain.walk_depth);
    if (!is_entered(system, *unit)) {
        if (system.chain.entries.contains(key_of(*unit)))
            set_key(*unit, after(last_key(system)));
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
    valet_order_t last = last_key(system);
    for (const std::shared_ptr<unit::valet_unit_t>& unit : units) {
        if (!(last < key_of(*unit)))
            set_key(*unit, after(last));
        register_member(system, unit);
        last = key_of(*unit);
    }
}

void add_member(system_t& system, const std::shared_ptr<unit::valet_unit_t>& unit)
{
    const counter_guard_t walk(system.chain.walk_depth);
    register_member(system, unit);
    renumber_members(system);
}

void renumber_members(system_t& system)
{
    const counter_guard_t walk(system.chain.walk_depth);
    std::vector<std::shared_ptr<unit::valet_unit_t>> members = live_members(system);
    const bool ascending = std::adjacent_find(members.begin(), members.end(), [](const auto& a, const auto& b) {
                               return !(key_of(*a) < key_of(*b));
                           }) == members.end();
    if (members.size() < 2 || ascending)
        return;
    sort_by_keys(members);
    decltype(system.chain.entries) entries;
    decltype(system.valet_orders) orders;
    for (std::size_t i = 0; i < members.size(); ++i) {
        unit::valet_unit_t& member = *members[i];
        if (i > 0 && !(key_of(*members[i - 1]) < key_of(member)))
            set_key(member, after(key_of(*members[i - 1])));
        entries.emplace(key_of(member), members[i]);
        orders[member.unit_id] = key_of(member);
    }
    system.chain.entries = std::move(entries);
    system.valet_orders = std::move(orders);
}

} // namespace orvane::battle
