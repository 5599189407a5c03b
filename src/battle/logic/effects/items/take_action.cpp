#include "battle/logic/effects/items/take_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "battle/unit/enemy_unit.h"
#include "data/record/game_variables.h"
#include "data/rules/amount_rule.h"

#include <algorithm>
#include <climits>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t party_gained_text = 272;
constexpr std::int32_t foe_gained_text = 273;
constexpr std::int32_t nothing_taken_text = 274;
constexpr std::int32_t money_guard_kind = 12;

std::int32_t party_money()
{
    return std::max(0, data::get_variable(data::var_money));
}

const unit::enemy_unit_t* as_enemy(const unit::unit_t& unit)
{
    return dynamic_cast<const unit::enemy_unit_t*>(&unit);
}

bool has_purse(const unit::enemy_unit_t& enemy)
{
    return enemy.state().stored_set;
}

std::int32_t purse(const unit::enemy_unit_t& enemy)
{
    return std::max(0, enemy.state().stored_amount);
}

string_t amount_text(std::int32_t text, std::int32_t amount)
{
    text_message_t message = get_bt_text_plain(text, 0);
    number_tag(message, amount);
    return narrow_text(message);
}

} // namespace

std::int32_t money_room(const unit::unit_t& unit)
{
    if (ally_bits(unit) != 0)
        return std::max(0, config::money_cap.read() - party_money());
    if (const auto* enemy = as_enemy(unit))
        return has_purse(*enemy) ? INT_MAX - purse(*enemy) : INT_MAX;
    return 0;
}

bool take_possible(const unit::unit_t& user, const unit::unit_t& target)
{
    if (target.is_inert() || unit::is_player(user) || (ally_bits(target) & unit::side_companion) ||
        money_room(user) < 1)
        return false;
    const auto* enemy = as_enemy(user);
    return !(enemy && has_purse(*enemy) && purse(*enemy) > 0);
}

bool take_has_money(const unit::unit_t& target, const info::skillinf_t& row)
{
    if (data::amount_rule_t::from_row(row).evaluate(target.level()) <= 0)
        return false;
    if (ally_bits(target) != 0)
        return party_money() > 0;
    const auto* enemy = as_enemy(target);
    return enemy && enemy->stored_value(row) > 0;
}

std::int32_t judge_take(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    return take_possible(user, candidate) && take_has_money(candidate, row) ? 0 : 1;
}

bool take_t::is_hit(unit_state_t& target)
{
    const unit::unit_t& unit = *target.unit;
    const auto [entry, added] =
        hit_memo.try_emplace(&unit, take_possible(*actor->unit, unit) && take_has_money(unit, *row) ? 1 : 0);
    return entry->second != 0;
}

bool take_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (subject.hit_level < 2 || !is_hit(target))
        return false;
    unit::unit_t& unit = *target.unit;
    if (ally_bits(unit) != 0) {
        if (unit.has_passive_kind(money_guard_kind)) {
            refuse(unit);
            return false;
        }
        const std::int32_t amount = std::min(data::amount_rule_t::from_row(*row).evaluate(unit.level()), party_money());
        if (!give_money(target, amount)) {
            refuse(unit);
            return false;
        }
        // Read again: a companion's take has just credited the same purse.
        data::set_variable(data::var_money, party_money() - amount);
        return true;
    }
    auto* enemy = dynamic_cast<unit::enemy_unit_t*>(&unit);
    if (!enemy)
        return false;
    if (give_money(target, enemy->take_stored_value(*row, money_room(*actor->unit))))
        return true;
    refuse(unit);
    return false;
}

bool take_t::give_money(unit_state_t& target, std::int32_t amount)
{
    if (amount <= 0)
        return false;
    unit::unit_t& taker = *actor->unit;
    if (ally_bits(taker) == 0) {
        auto* enemy = dynamic_cast<unit::enemy_unit_t*>(&taker);
        const std::int32_t pocketed = enemy ? enemy->add_stored_value(amount) : 0;
        if (pocketed <= 0)
            return false;
        target.money_mark = true;
        push_show_log<4>(*order, amount_text(foe_gained_text, pocketed));
        ai_t& ai = taker.ai();
        ai.flee_turns = std::max(ai.flee_turns, least_flee_turns);
        return true;
    }
    const std::int64_t money = party_money();
    const std::int64_t next = std::min<std::int64_t>(money + amount, config::money_cap.read());
    if (next - money <= 0)
        return false;
    data::set_variable(data::var_money, std::int32_t(next));
    target.money_mark = true;
    push_show_log<4>(*order, amount_text(party_gained_text, std::int32_t(next - money)));
    return true;
}

void take_t::refuse(const unit::unit_t& target)
{
    push_show_log<4>(*order, name_line(nothing_taken_text, target));
}

} // namespace orvane::battle::logic
