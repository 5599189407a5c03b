#include "battle/logic/outcomes/defeat_callback_sets.h"

#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/outcomes/deviltry_points.h"
#include "battle/logic/outcomes/level_reports.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/population/reward_items.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/turn/upkeep/floor_state_timers.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"

#include <utility>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t experience_text = 33;
constexpr std::int32_t youriki_text = 253;
constexpr std::int32_t money_text = 275;
constexpr double drop_delay = 0.1;

string_t unit_amount_line(std::int32_t text, const unit::unit_t& unit, std::int32_t amount)
{
    text_message_t message = get_bt_text_plain(text, 0);
    unit::fill_name_tag(message, unit::unit_name_tag(unit));
    number_tag(message, amount);
    return narrow_text(message);
}

string_t race_amount_line(std::int32_t race, std::int32_t amount)
{
    text_message_t message = get_bt_text_plain(youriki_text, 0);
    unit_kind_tag(message, race);
    number_tag(message, amount);
    return narrow_text(message);
}

// The floor item appears after the node its drop pushed; the shown item is the handle its
// discard lets go of.
std::shared_ptr<void> present_drop(const unit::unit_t& unit, const std::shared_ptr<unit::litem_t>& item,
                                   const command_chain_ptr& node)
{
    return show_dropped_item(*unit.system, node, *item, drop_delay);
}

} // namespace

defeat_callbacks_t defeat_order_callbacks(order_list_t& orders, unit::unit_t* killer, unit::unit_t& victim)
{
    const auto line = [&orders, killer, &victim](const string_t& message) {
        orders.push_back(push_log(&victim, killer, message));
    };
    defeat_callbacks_t set;
    set.experience = [line](unit::unit_t& gainer, unit::unit_t&, std::int32_t& amount) {
        if (amount != 0)
            line(unit_amount_line(experience_text, gainer, amount));
    };
    set.youriki = [line](std::int32_t race, unit::unit_t&, std::int32_t& amount) {
        if (amount != 0)
            line(race_amount_line(race, amount));
    };
    set.money = [line](unit::unit_t& unit, std::int32_t& amount) {
        if (amount != 0)
            line(unit_amount_line(money_text, unit, amount));
    };
    set.dp = [&orders, killer, &victim](std::int32_t& amount) {
        if (const std::shared_ptr<unit::player_unit_t> player = get_player_unit(*victim.system))
            apply_dp_change(*player, orders, amount, killer);
    };
    set.level = [&orders, killer](unit::unit_t& unit, unit::unit_t& other, const data::level_result_t& result,
                                  std::int32_t& before, bool& first) {
        push_level_result(orders, unit, killer, result, &other, before, first);
    };
    set.drop = [&orders](unit::unit_t& unit, const std::shared_ptr<unit::litem_t>& item, const command_chain_ptr& node) {
        orders.push_back(std::shared_ptr<act::discard_t>(make_discard(&unit, present_drop(unit, item, node))));
    };
    set.conditions = [&orders](unit::unit_t& victim_unit, unit::unit_t& target,
                               std::vector<const info::conditioninf_t*>&& rows, const std::vector<std::int32_t>& before,
                               const std::vector<std::int32_t>& after) {
        if (const auto& push = outcome_seams().push_condition_change)
            push(orders, victim_unit, target, std::move(rows), before, after);
    };
    set.darkness = [&orders, killer, &victim] { act::emit_show_dark(*victim.system, orders, killer, true); };
    return set;
}

defeat_callbacks_t defeat_suborder_callbacks(act::action_t& action, std::optional<stratum::cell_pos> reference)
{
    defeat_callbacks_t set;
    set.experience = [&action](unit::unit_t& gainer, unit::unit_t&, std::int32_t& amount) {
        if (amount != 0)
            push_show_log<8>(action, unit_amount_line(experience_text, gainer, amount));
    };
    set.youriki = [&action](std::int32_t race, unit::unit_t&, std::int32_t& amount) {
        if (amount != 0)
            push_show_log<8>(action, race_amount_line(race, amount));
    };
    set.money = [&action](unit::unit_t& unit, std::int32_t& amount) {
        if (amount != 0)
            push_show_log<8>(action, unit_amount_line(money_text, unit, amount));
    };
    set.dp = [&action](std::int32_t& amount) {
        if (system_t* battle = action.user.system)
            show_dp_change(action, *battle, amount);
    };
    set.level = [&action, reference](unit::unit_t& unit, unit::unit_t& other, const data::level_result_t& result,
                                     std::int32_t& before, bool& first) {
        show_level_result(action, unit, &other, result, before, first, reference);
    };
    set.drop = drop_suborder_callback(action);
    set.conditions = [&action](unit::unit_t& victim, unit::unit_t& target, std::vector<const info::conditioninf_t*>&& rows,
                               const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after) {
        if (const auto& show = outcome_seams().show_condition_change)
            show(action, victim, target, std::move(rows), before, after);
    };
    set.darkness = [&action] {
        if (system_t* battle = action.user.system)
            act::emit_show_dark_so(*battle, action);
    };
    return set;
}

defeat_callbacks_t defeat_reward_callbacks(act::action_t& action)
{
    defeat_callbacks_t set = quiet_defeat_callbacks();
    set.money = [&action](unit::unit_t& unit, std::int32_t& amount) {
        push_show_log<8>(action, unit_amount_line(money_text, unit, amount));
    };
    set.youriki = [&action](std::int32_t race, unit::unit_t&, std::int32_t& amount) {
        push_show_log<8>(action, race_amount_line(race, amount));
    };
    set.level = [&action](unit::unit_t& unit, unit::unit_t& other, const data::level_result_t& result,
                          std::int32_t& before, bool&) {
        show_level_result(action, unit, &other, result, before, false, std::nullopt);
    };
    set.experience = [&action](unit::unit_t& gainer, unit::unit_t& other, std::int32_t& amount) {
        show_experience_gain(action, gainer, other, amount);
    };
    return set;
}

drop_callback_t drop_order_callback(order_list_t& orders, const unit::unit_t& owner)
{
    return [&orders, &owner](unit::unit_t& unit, const std::shared_ptr<unit::litem_t>& item,
                             const command_chain_ptr& node) {
        orders.push_back(std::shared_ptr<act::discard_t>(make_discard(&owner, present_drop(unit, item, node))));
    };
}

drop_callback_t drop_suborder_callback(act::action_t& action)
{
    return [&action](unit::unit_t& unit, const std::shared_ptr<unit::litem_t>& item, const command_chain_ptr& node) {
        push_discard_object<7>(action, present_drop(unit, item, node));
    };
}

} // namespace orvane::battle::logic
