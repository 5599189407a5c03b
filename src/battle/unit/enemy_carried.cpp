#include "battle/unit/enemy_unit.h"
#include "data/rules/amount_rule.h"

#include <algorithm>
#include <climits>

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t stored_amount_effect_kind = 62;

} // namespace

void enemy_unit_t::add_carried(const data::item_t& item)
{
    if (item.id == 0)
        return;
    data::item_t& added = change_state().carried.emplace_front(item);
    if (added.is_equipment())
        added.owner_or_count = 0;
}

bool enemy_unit_t::for_each_carried(const std::function<bool(const data::item_t&)>& test) const
{
    return std::any_of(state().carried.begin(), state().carried.end(), test);
}

bool enemy_unit_t::any_carried(const item_test_t& test)
{
    std::deque<data::item_t>& carried = change_state().carried;
    return std::any_of(carried.begin(), carried.end(), test);
}

data::item_t enemy_unit_t::take_carried(const item_test_t& test)
{
    std::deque<data::item_t>& carried = change_state().carried;
    const auto found = std::find_if(carried.begin(), carried.end(), test);
    if (found == carried.end())
        return {};
    data::item_t item = *found;
    carried.erase(found);
    return item;
}

std::deque<data::item_t> enemy_unit_t::carried_list()
{
    return std::exchange(change_state().carried, {});
}

std::int32_t enemy_unit_t::stored_value(const info::skillinf_t& row) const
{
    const unit_state_t& held = state();
    if (held.stored_set)
        return std::max(held.stored_amount, 0);
    if (row.effect_kind == stored_amount_effect_kind)
        return data::amount_rule_t::from_row(row).evaluate(level());
    return 0;
}

std::int32_t enemy_unit_t::add_stored_value(std::int32_t amount)
{
    const unit_state_t& held = state();
    const std::int32_t current = held.stored_set ? std::max(held.stored_amount, 0) : 0;
    const std::int32_t added = amount >= 0 ? std::int32_t(std::min<std::int64_t>(std::int64_t(current) + amount, INT_MAX))
                                           : current;
    if (added <= current)
        return 0;
    unit_state_t& changed = change_state();
    changed.stored_amount = added;
    changed.stored_set = true;
    return added - current;
}

std::int32_t enemy_unit_t::take_stored_value(const info::skillinf_t& row, std::int32_t amount)
{
    if (row.effect_kind != stored_amount_effect_kind)
        return 0;
    const std::int32_t limit = data::amount_rule_t::from_row(row).evaluate(level());
    const unit_state_t& held = state();
    const std::int32_t current = held.stored_set ? std::max(held.stored_amount, 0) : limit;
    const std::int32_t left = std::max(0, current - std::min(std::max(amount, 0), limit));
    if (current - left <= 0)
        return 0;
    unit_state_t& changed = change_state();
    changed.stored_amount = left;
    changed.stored_set = true;
    return current - left;
}

} // namespace orvane::battle::unit
