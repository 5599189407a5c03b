#include "battle/logic/resolver/resolver_costs.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/passive_triggers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

constexpr std::uint32_t waives_satiety = rule_record_t::no_satiety_drain;
constexpr std::int32_t hungry_speech = 33;
constexpr std::int32_t starving_speech = 34;

// Pays the satiety into the record and answers the speech event of the change.
std::int32_t pay_satiety(act::show_consumed_t& record, std::int32_t cost)
{
    const std::int32_t maximum = data::party_satiety_max();
    const std::int32_t current = std::min(data::party_record().satiety, maximum);
    const std::int32_t after = current - cost;
    data::set_satiety(after);
    record.tp = after;
    record.tp_max = maximum;
    return satiety_speech(current, after);
}

bool player_waives_satiety(unit::unit_t& unit)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(*unit.system);
    return player && player->has_passive_kind(passive::no_satiety_cost);
}

} // namespace

std::int32_t satiety_speech(std::int32_t before, std::int32_t after)
{
    if (after <= 0 && 0 < before)
        return starving_speech;
    if ((0 < after && after <= 10 && 10 < before) || (10 < after && after <= 20 && 20 < before))
        return hungry_speech;
    return 0;
}

void pay_companion_costs(act::action_t& order, unit::unit_t& companion, const info::skillinf_t& basic)
{
    const std::int32_t cost = basic.satiety_cost;
    if (cost <= 0 || player_waives_satiety(companion))
        return;
    std::unique_ptr<act::show_consumed_t> record = make_show_consumed(companion.unit_id);
    record->speech_event = pay_satiety(*record, cost);
    append_suborder(order, std::move(record));
}

void pay_player_costs(act::action_t& order, unit::unit_t& player, const info::skillinf_t& basic)
{
    const std::int32_t sp_cost = free_skills(player) ? 0 : basic.sp_cost;
    const std::int32_t food_cost = (player.system->rules.flags & waives_satiety) ? 0 : basic.satiety_cost;
    const std::int32_t dp_cost = basic.flag(80, 5) ? 0 : basic.gauge;
    if (sp_cost <= 0 && food_cost <= 0 && dp_cost <= 0)
        return;
    std::unique_ptr<act::show_consumed_t> record = make_show_consumed(player.unit_id);
    if (sp_cost > 0) {
        const std::int32_t maximum = data::party_sp_max();
        const std::int32_t current = std::min(data::party_record().sp, maximum);
        const std::int32_t cost = sp_cost == info::skillinf_t::all_points ? std::max(current, 1) : sp_cost;
        data::set_sp(current - cost);
        record->mp = current - cost;
        record->mp_max = maximum;
    }
    if (dp_cost > 0) {
        const float cap = info::deviltry_cap();
        const float after = std::clamp(data::party_record().dp_gauge - float(dp_cost), 0.0f, std::max(cap, 0.0f));
        data::set_float_gauge(after);
        record->dp = after;
        record->dp_max = cap;
    }
    if (food_cost > 0 && !player.has_passive_kind(passive::no_satiety_cost)) {
        const std::int32_t before = std::min(data::party_record().satiety, data::party_satiety_max());
        const std::int32_t speech = pay_satiety(*record, food_cost);
        if (10 < record->tp && record->tp <= 20 && 20 < before)
            has_hit_support_passive(player); // the support event "consumed hungry"
        record->speech_event = speech;
    }
    append_suborder(order, std::move(record));
}

} // namespace orvane::battle::logic
