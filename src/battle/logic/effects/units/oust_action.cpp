#include "battle/logic/effects/units/oust_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/rules/passives.h"

#include <algorithm>
#include <iterator>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t taken_by_enemy_text = 178;
constexpr std::int32_t taken_by_party_text = 179;
constexpr std::int32_t passive_names = 1; // the battle text table of passive names

bool keeps_protected(const unit::unit_t& user)
{
    return user.side_flags & unit::side_companion;
}

} // namespace

bool oust_eligible(const unit::unit_t& user, const unit::unit_t& target)
{
    if (target.is_inert())
        return false;
    const bool keep = keeps_protected(user);
    return std::ranges::any_of(target.stored_passives(), [keep](const auto& entry) {
        return entry.second.row && data::moves_by_oust(*entry.second.row, keep);
    });
}

bool oust_t::is_hit(unit_state_t& target)
{
    const auto [entry, added] = hit_memo.try_emplace(target.unit.get(), oust_eligible(*actor->unit, *target.unit) ? 1 : 0);
    return entry->second != 0;
}

bool oust_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (unit.get_hp() < 1.0)
        return false;
    if (subject.hit_level < 2 || !is_hit(target)) {
        subject.hit_level = std::max(subject.hit_level, 1);
        return false;
    }
    unit::unit_t& taker = *actor->unit;
    if (&taker == &unit)
        return true;
    const std::vector<std::int32_t> taker_before = taker.passive_values();
    const std::vector<std::int32_t> target_before = unit.passive_values();
    if (!data::move_transferable_passives(unit.stored_passives_mut(), taker.stored_passives_mut(), keeps_protected(taker)))
        return true;
    const std::vector<std::int32_t> taker_after = taker.passive_values();
    announce_gains(taker_before, taker_after);
    actor->condition_changed = true;
    target.condition_changed = true;
    log_condition_changes(*order, taker, taker_before, taker_after, 0);
    log_condition_changes(*order, unit, target_before, unit.passive_values(), 0);
    return true;
}

void oust_t::announce_gains(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after)
{
    std::vector<std::int32_t> gained;
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    const unit::unit_t& taker = *actor->unit;
    const std::int32_t text = (taker.side_flags & unit::side_party_bits) == 0 ? taken_by_enemy_text : taken_by_party_text;
    for (const std::int32_t id : gained) {
        const string_t& name = get_bt_text(passive_names, id);
        if (name.empty())
            continue;
        text_message_t message = get_bt_text_plain(text, 0);
        unit::fill_name_tag(message, unit::unit_name_tag(taker));
        str_tag(message, name);
        push_show_log<4>(*order, narrow_text(message));
    }
}

std::int32_t judge_oust(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& /*row*/)
{
    return oust_eligible(user, candidate) ? 0 : 2;
}

} // namespace orvane::battle::logic
