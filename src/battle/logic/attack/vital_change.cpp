#include "battle/logic/attack/vital_change.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr double pop_up_spacing = 0.25;
constexpr std::int32_t pinch_reaction_kind = 148;
constexpr std::int32_t party_fell_text = 139;
constexpr std::int32_t inert_fell_text = 184;
constexpr std::int32_t foe_fell_text = 140;

std::int32_t fallen_text(const unit::unit_t& unit)
{
    if (unit.side_flags & unit::side_party_bits)
        return party_fell_text;
    return unit.race && unit.race->is_inert() ? inert_fell_text : foe_fell_text;
}

void die(order_list_t& out, unit::unit_t& unit, const upkeep_t& record, const unit::unit_t* acting)
{
    // Kept alive by the caller's reference while its orders are made.
    unit.system->units.erase(std::uint32_t(unit.unit_id));
    const info::unitinf_t* race = unit.race;
    if (!(race && race->quiet_unit())) {
        text_message_t message = get_bt_text_plain(fallen_text(unit), 0);
        unit::fill_name_tag(message, unit::unit_name_tag(unit));
        out.push_back(push_log(&unit, acting, narrow_text(message)));
    }
    if (race && race->has_last_words())
        act::append_owned_order(out, make_speak(unit, acting, voice::knocked_out_same_side));
    auto motion = std::make_unique<act::dead_anime_t>();
    set_header(*motion, &unit, acting);
    motion->side_chain = false;
    motion->serial = unit.unit_id;
    motion->delay = record.delay;
    act::append_owned_order(out, std::move(motion));
    if (unit.side_flags & unit::side_strong_foe)
        rules_port().emit_dead_to_hide_like(out, unit, record.delay, acting);
}

} // namespace

bool still_on_floor(const unit::unit_t& unit)
{
    if (!unit.system)
        return false;
    const auto found = unit.system->units.find(std::uint32_t(unit.unit_id));
    return found != unit.system->units.end() && found->second.get() == &unit;
}

bool apply_vital_change(order_list_t& out, unit::unit_t& unit, upkeep_t& record, const unit::unit_t* acting)
{
    if (!still_on_floor(unit))
        return false;
    if (std::isnan(record.scale))
        record.scale = unit.get_max_hp();
    const bool was_in_pinch = unit.is_in_pinch();
    const double hp = unit.clamp_to_hp(record.scale);
    double new_hp = hp + record.total;
    const bool undying = unit.system->rules.flags & rule_record_t::undying_party;
    if (undying && (unit.side_flags & unit::side_party_bits) && new_hp < 1.0) {
        record.total = 1 - std::int32_t(hp);
        new_hp = 1.0;
    }
    if (record.total != 0) {
        unit.set_hp_within(new_hp, true, record.scale);
        const hp_values_t values{hp, new_hp, record.scale, double(record.total), unit.pinch_flag()};
        act::append_owned_order(out, make_change_hp(unit, acting, values, record.delay));
    }
    double wait = record.delay + record.extra_delay;
    for (const std::int32_t amount : record.amounts) {
        act::append_owned_order(out, make_pop_hp(unit, acting, amount, amount <= 0, wait));
        wait += pop_up_spacing;
    }
    if (unit.get_hp() >= 1.0) {
        if (!was_in_pinch && unit.is_in_pinch())
            rules_port().passive_table_test(unit, pinch_reaction_kind, text::hit_support_follow_up);
        return false;
    }
    die(out, unit, record, acting);
    return true;
}

} // namespace orvane::battle::logic
