#include "battle/logic/outcomes/deviltry_points.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t skill_available_text = 183;
constexpr std::int32_t dp_drain_config = 70;
constexpr std::int32_t summon_hold_passive = 0x24000007;

float stored_dp()
{
    return data::party_record().dp_gauge;
}

// The deviltry skills whose DP threshold lies above what the party has reached now.
std::vector<const info::skillinf_t*> skills_out_of_reach(float reached)
{
    std::vector<const info::skillinf_t*> rows;
    for (const info::deviltryinf_t& row : info::deviltry_table().rows()) {
        const info::skillinf_t* skill = info::find_skillinf(row.skill_id);
        if (skill && skill->gauge != 0 && float(skill->gauge) > reached)
            rows.push_back(skill);
    }
    return rows;
}

float reachable_dp(system_t& battle)
{
    return std::min(stored_dp(), float(deviltry_index(battle).maximum()));
}

string_t skill_available_line(std::int32_t skill_id)
{
    text_message_t message = get_bt_text_plain(skill_available_text);
    return narrow_text(skill_tag(message, skill_id));
}

} // namespace

dp_change_t compute_dp_change(unit::unit_t& player, std::int32_t amount)
{
    const info::deviltry_index_t cap_index(info::deviltry_cap_key);
    const float cap = float(cap_index.maximum());
    const float old = stored_dp();
    const float factor = cap_index.gain_for(std::int32_t(std::trunc(old)));
    float next = float(amount) * factor + std::max(old, 0.0f);
    if (next > cap)
        next = cap;
    if (next == old)
        return {};
    // Taken before the write: the skills still out of reach at the old DP.
    const std::vector<const info::skillinf_t*> pending = skills_out_of_reach(reachable_dp(*player.system));
    data::set_float_gauge(next); // within [0, cap], so a negative amount never saves a negative DP
    const float now = stored_dp();
    const float reached = reachable_dp(*player.system);
    dp_change_t result{.list = {}, .dp = std::int32_t(std::trunc(now)), .changed = true};
    for (const info::skillinf_t* skill : pending)
        if (reached >= float(skill->gauge))
            result.list.push_back(skill->id);
    return result;
}

void make_change_dp(order_list_t& orders, const unit::unit_t& unit, std::int32_t dp, const unit::unit_t* other)
{
    auto order = std::make_shared<act::change_dp_t>();
    set_header(*order, &unit, other);
    order->dp = std::max(dp, 0);
    orders.push_back(std::move(order));
}

void apply_dp_change(unit::unit_t& player, order_list_t& orders, std::int32_t amount, const unit::unit_t* other)
{
    const dp_change_t change = compute_dp_change(player, amount);
    if (!change.changed)
        return;
    make_change_dp(orders, player, change.dp, other);
    for (const std::int32_t skill_id : change.list)
        orders.push_back(std::make_shared<act::log_t>(skill_available_line(skill_id)));
    if (!change.list.empty())
        flash_tracked_units(*player.system, orders);
}

void show_dp_change(act::action_t& action, system_t& battle, std::int32_t amount)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(battle);
    if (!player)
        return;
    const dp_change_t change = compute_dp_change(*player, amount);
    if (!change.changed)
        return;
    append_suborder(action, std::make_unique<act::show_dp_t>(std::max(change.dp, 0)));
    for (const std::int32_t skill_id : change.list)
        push_show_log<8>(action, skill_available_line(skill_id));
    if (!change.list.empty())
        flash_tracked_units_so(battle, action);
}

dp_drain_t drain_dp(unit::unit_t& player)
{
    system_t& battle = *player.system;
    if (!any_standing_tracked_unit(battle))
        return {};
    const float cap = info::deviltry_cap();
    const float drain = data::config_float(dp_drain_config, 1.0f);
    const float old = stored_dp();
    const float next = std::min(std::max(old - drain, 0.0f), cap);
    if (next != old)
        data::set_float_gauge(next);
    dp_drain_t result{.list = {}, .dp = std::int32_t(std::trunc(stored_dp())), .changed = true};
    if (stored_dp() < 1.0f)
        collect_standing_tracked_units(battle, result.list);
    return result;
}

void dp_zero_follow_up(const std::vector<std::shared_ptr<unit::unit_t>>& units, order_list_t& orders,
                       const unit::unit_t* acting)
{
    // Every unit has its controller (made on first use), so none is passed over.
    for (const std::shared_ptr<unit::unit_t>& unit : units) {
        const data::passive_result_t result = unit->remove_passive(summon_hold_passive);
        if (result.changed)
            rules_port().log_outcome(orders, *unit, result.previous, unit->passive_values(), {}, acting);
    }
}

} // namespace orvane::battle::logic
