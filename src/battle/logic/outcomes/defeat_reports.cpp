#include "battle/logic/outcomes/defeat_reports.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/views.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/outcomes/defeat_callback_sets.h"
#include "battle/logic/outcomes/deviltry_points.h"
#include "battle/logic/outcomes/leader_loss.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/turn/upkeep/floor_state_timers.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "foundation/runtime/random.h"

#include <map>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t removed_experience_config = 25;
constexpr std::int32_t removed_deviltry_reward = 51;
constexpr double actor_removal_delay = 0.5;
constexpr std::int32_t player_defeat_result = 3;

std::unique_ptr<act::dead_to_hide_t> dead_to_hide(const unit::unit_t& unit, std::int32_t mode)
{
    auto order = std::make_unique<act::dead_to_hide_t>();
    order->serial = unit.unit_id;
    order->race = unit.race ? unit.race->id : 0;
    order->area = act::area_of(unit.area);
    order->ally = ally_bits(unit) != 0;
    order->result_flag = has_hostile_bit(unit, 2);
    order->removal_mode = mode;
    return order;
}

defeat_callbacks_t order_set(order_list_t& orders, unit::unit_t* killer, unit::unit_t& victim)
{
    const auto& maker = defeat_report_sets().order_form;
    return maker ? maker(orders, killer, victim) : quiet_defeat_callbacks();
}

defeat_callbacks_t suborder_set(act::action_t& action, std::optional<stratum::cell_pos> reference)
{
    const auto& maker = defeat_report_sets().suborder_form;
    return maker ? maker(action, reference) : quiet_defeat_callbacks();
}

std::uint8_t killer_bits(std::uint8_t ally, std::uint8_t hostile)
{
    return std::uint8_t((ally & 0x03) | ((hostile & 0x01) << 2) | ((hostile & 0x04) << 1) | ((hostile & 0x02) << 3));
}

} // namespace

defeat_report_sets_t& defeat_report_sets()
{
    static defeat_report_sets_t sets;
    return sets;
}

defeat_callbacks_t quiet_defeat_callbacks()
{
    return {
        .experience = [](unit::unit_t&, unit::unit_t&, std::int32_t&) {},
        .youriki = [](std::int32_t, unit::unit_t&, std::int32_t&) {},
        .money = [](unit::unit_t&, std::int32_t&) {},
        .dp = [](std::int32_t&) {},
        .level = [](unit::unit_t&, unit::unit_t&, const data::level_result_t&, std::int32_t&, bool&) {},
        .drop = [](unit::unit_t&, const std::shared_ptr<unit::litem_t>&, const command_chain_ptr&) {},
        .conditions = [](unit::unit_t&, unit::unit_t&, std::vector<const info::conditioninf_t*>&&,
                         const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) {},
        .darkness = [] {},
    };
}

void make_dead_to_hide_list(order_list_t& orders, unit::unit_t& victim, unit::unit_t* killer, std::int32_t cause,
                            std::int32_t mode, bool subject_flag)
{
    on_unit_defeated(killer, victim, nullptr, cause, order_set(orders, killer, victim));
    std::unique_ptr<act::dead_to_hide_t> order = dead_to_hide(victim, mode);
    if (subject_flag || cause == 6)
        set_header(*order, &victim, nullptr);
    else
        order->side_chain = false; // no subject, no ids, both flag bytes clear
    orders.push_back(make_dead_to_hide_shared(std::move(order)));
}

void show_unit_defeated(act::action_t& action, unit::unit_t* killer, unit::unit_t& victim, unit::unit_t* actor,
                        std::int32_t cause, std::optional<stratum::cell_pos> reference)
{
    on_unit_defeated(killer, victim, actor, cause, suborder_set(action, reference));
}

void show_defeat_rewards(act::action_t& action, unit::unit_t& acting, unit::unit_t& victim, std::int32_t mode)
{
    if (victim.race && victim.race->is_object_unit())
        return;
    system_t& battle = *victim.system;
    battle.defeat_recorded = true;
    const defeat_callbacks_t rewards = defeat_reward_callbacks(action);
    if (mode >= 2) {
        const double experience = base_experience(victim) * data::config_real(removed_experience_config, 1.0);
        if (experience > 0.0)
            grant_experience(battle, &acting, victim, rewards.experience, rewards.level, experience);
        if (hostile_bits(victim) != 0 && !data::active_valets().empty()) {
            const std::int32_t amount = scaled_config(battle, removed_deviltry_reward);
            if (amount > 0)
                show_dp_change(action, battle, amount);
        }
    }
    if (ally_bits(acting) != 0) {
        offer_bonus_drop(battle, victim, true);
        grant_youriki(battle, victim, true, rewards.youriki);
        grant_money(victim, rewards.money);
    }
    // Put next to it, unseen.
    drop_carried_items(victim, [](unit::unit_t&, const std::shared_ptr<unit::litem_t>&, const command_chain_ptr&) {});
}

void push_dead_to_hide(order_list_t& orders, const unit::unit_t& unit, std::int32_t mode)
{
    std::unique_ptr<act::dead_to_hide_t> order = dead_to_hide(unit, mode);
    set_header(*order, &unit, nullptr);
    orders.push_back(make_dead_to_hide_shared(std::move(order)));
}

void make_dead_to_hide(order_list_t& orders, unit::unit_t& unit, std::int32_t mode, const unit::unit_t* acting)
{
    const bool kept_dark = unit.has_passive_kind(passive::darkness);
    remember_fallen_unit(unit);
    push_dead_to_hide(orders, unit, mode);
    if (kept_dark)
        act::emit_show_dark(*unit.system, orders, acting, true);
}

void remember_fallen_unit(const unit::unit_t& unit)
{
    if (!unit.has_passive_kind(passive::summon_list))
        return;
    data::fallen_unit_t fallen{.x = unit.area.x0,
                               .y = unit.area.y0,
                               .direction = unit.dir,
                               .race = unit.race ? unit.race->id : 0,
                               .skill = unit.general,
                               .values = {}};
    for (const auto& [row, count] : unit.collect_passives(passive::summon_list))
        for (const std::int32_t word : {row->param, row->ivalue[0], row->ivalue[1], row->ivalue[2]})
            if (word != 0)
                fallen.values.insert(word);
    data::change_dungeon_record().fallen_units.push_back(std::move(fallen));
}

void push_del_unit_actor(order_list_t& orders, const unit::unit_t* acting, const unit::unit_t& unit)
{
    std::unique_ptr<act::del_unit_actor_t> order = make_del_unit_actor(&unit, actor_removal_delay);
    if (acting)
        set_header(*order, acting, &unit);
    orders.push_back(std::move(order));
}

void record_player_defeat(const unit::unit_t* killer, unit::unit_t& player, std::int32_t cause,
                          std::optional<killer_description_t> description)
{
    if (data::unpack_latest_result().kind != -1)
        return;
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::int32_t value = 0;
    if (killer) {
        a = killer_bits(std::uint8_t(ally_bits(*killer)), std::uint8_t(hostile_bits(*killer)));
        if (killer == &player)
            a |= 0x40;
        value = killer->race ? killer->race->id : 0;
    } else if (description) {
        a = killer_bits(description->ally_bits, description->hostile_bits);
        if (player.race && description->race_id == player.race->id)
            a |= 0x40;
        value = description->race_id;
    } else {
        a = 0x40;
    }
    if (value == 10 || value == 20 || value == 30) {
        a |= 0x40;
        value = 0;
    }
    switch (cause) {
    case 1:
        a = std::uint8_t((a & ~0x40) | 0x20);
        break;
    case 3:
        a |= 0x40;
        break;
    case 4:
        a = std::uint8_t((a & ~0x40) | 0x80);
        break;
    case 5:
        a &= std::uint8_t(~0x40);
        b |= 0x01;
        break;
    default:
        break;
    }
    data::latest_result_t& result = data::change_latest_result();
    result.kind = player_defeat_result;
    result.value = value;
    result.flags = std::uint32_t(a) | (std::uint32_t(b) << 8);
    result.word = leader_alive(*player.system) ? 1 : 0;
}

void deactivate_companion(unit::unit_t& unit)
{
    if (const auto* valet = dynamic_cast<const unit::valet_unit_t*>(&unit); valet && valet->member_id != 0)
        data::set_valet_active(valet->member_id, false);
}

std::vector<std::pair<std::int32_t, bool>> summon_candidates(const std::set<std::int32_t>& listed,
                                                             std::int32_t excluded)
{
    Xorshift::xorshift_t<32>& stored = data::change_dungeon_record().stream(data::stream_t::companion);
    Xorshift::xorshift_t<32> copy = stored;
    stored.next();
    std::map<std::int32_t, bool> found;
    for (const std::int32_t id : listed)
        if (id != 0 && id != excluded)
            found.emplace(id, true);
    for (const auto& [id, record] : data::unpack_valets()) {
        const info::unitinf_t* row = info::find_unitinf(id);
        if (id != 0 && id != excluded && row && !row->summoned_kind())
            found.emplace(id, false);
    }
    std::vector<std::pair<std::int32_t, bool>> candidates(found.begin(), found.end());
    shuffle_forward(copy, std::span(candidates));
    return candidates;
}

std::vector<std::pair<std::int32_t, bool>> summon_candidates(const unit_map_t& units, std::int32_t excluded)
{
    std::set<std::int32_t> on_floor;
    for (const auto& [serial, object] : units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get()); unit && unit->race)
            on_floor.insert(unit->race->id);
    return summon_candidates(on_floor, excluded);
}

void collect_id_set(const std::array<std::int32_t, 4>& ids, std::set<std::int32_t>& set)
{
    for (const std::int32_t id : ids)
        if (id != 0)
            set.insert(id);
}

} // namespace orvane::battle::logic
