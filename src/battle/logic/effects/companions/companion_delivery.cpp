#include "battle/logic/effects/companions/companion_delivery.h"

#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/act/playback/log.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/effects/companions/companion_summons.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/outcomes/condition_outcomes.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/turn/upkeep/floor_state_timers.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/level_record.h"
#include "data/record/record_caches.h"
#include "data/record/record_sections.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t arrival_effect = 35;
constexpr std::int32_t departure_effect = 31;
constexpr std::int32_t enemy_left_text = 290;
constexpr std::int32_t delivery_turns = 0x7FFF;
constexpr std::int32_t enemy_hide_kind = 3;

// Orders that play right after `chain` when it is in the list, else at its end.
void insert_after(order_list_t& orders, const std::shared_ptr<act::order_t>& chain,
                  std::vector<std::shared_ptr<act::order_t>>&& arrival)
{
    auto at = std::ranges::find(orders, chain);
    at = at == orders.end() ? orders.end() : at + 1;
    orders.insert(at, std::make_move_iterator(arrival.begin()), std::make_move_iterator(arrival.end()));
}

// A listed kind joins at the player's level, with no experience of its own.
void prepare_listed_valet(system_t& system, std::int32_t id)
{
    data::valet_record_t* record = data::get_or_add_valet(id, INT_MAX);
    if (!record)
        return;
    data::set_experience(record->level, 0, data::max_level(2));
    if (const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system))
        data::set_level(record->level, player->level(), data::valet_level_cap());
}

void leave(unit::unit_t& unit, order_list_t& orders, std::int32_t text)
{
    unit.set_hp(0.0, false);
    system_t& system = *unit.system;
    system.units.erase(std::uint32_t(unit.unit_id));
    turn_rules().discard_npc(orders, unit, nullptr);
    act::append_owned_order(orders, act::make_log(name_line(text, unit), unit.unit_id));
    orders.push_back(make_singly(&unit, nullptr, departure_effect));
}

} // namespace

std::shared_ptr<unit::unit_t> deliver_companion(system_t& system, order_list_t& orders, const delivery_t& delivery)
{
    arriving_companion_t arriving =
        spawn_companion(system, {delivery.kind, delivery.skill_id, std::nullopt, delivery.preferred, 0,
                                 delivery.replaced_kind});
    if (!arriving.unit)
        return nullptr;
    unit::valet_unit_t& valet = *arriving.unit;
    act::append_owned_order(orders, make_discard(&valet, std::move(arriving.handle)));
    std::vector<std::shared_ptr<act::order_t>> arrival;
    std::shared_ptr<act::singly_od> effect = make_singly(&valet, nullptr, arrival_effect);
    effect->delay = 0.0;
    arrival.push_back(std::move(effect));
    auto cockpit = std::make_shared<act::add_valet_cockpit_t>();
    cockpit->cockpit = cockpit_of(valet);
    arrival.push_back(std::move(cockpit));
    arrival.push_back(act::make_log(join_line(summon_join_text, delivery.replaced_kind, valet), valet.unit_id));
    if (delivery.chain)
        insert_after(orders, delivery.chain, std::move(arrival));
    else
        orders.insert(orders.end(), arrival.begin(), arrival.end());
    return arriving.unit;
}

std::shared_ptr<unit::unit_t> deliver_valet(system_t& system, order_list_t& orders,
                                            const data::delivery_request_t& request,
                                            const std::shared_ptr<act::order_t>& chain)
{
    std::optional<stratum::cell_pos> preferred;
    if (request.cell >= 0)
        preferred = stratum::from_grid_no(request.cell);
    for (const auto& [id, listed] : summon_candidates(request.candidates, request.replaced_kind)) {
        const info::unitinf_t* row = info::find_unitinf(id);
        if (!data::find_valet(id) && row && row->summoned_kind())
            continue;
        if (listed)
            prepare_listed_valet(system, id);
        const std::shared_ptr<unit::unit_t> unit =
            deliver_companion(system, orders, {id, request.skill_id, preferred, request.replaced_kind, chain});
        if (!unit)
            continue;
        if (info::find_condition(condition::delivery))
            unit->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{condition::delivery}),
                              delivery_turns);
        return unit;
    }
    return nullptr;
}

void remove_delivery_mark(unit::unit_t& unit)
{
    if (unit.has_passive_kind(passive::summon_list))
        unit.remove_passive(condition::delivery);
}

bool announce_darkness(unit::unit_t& unit, order_list_t& orders)
{
    remove_delivery_mark(unit);
    leave(unit, orders, companion_left_text);
    make_dead_to_hide(orders, unit, 0, nullptr);
    act::emit_show_dark(*unit.system, orders, nullptr, false);
    return true;
}

bool announce_darkness_alt(unit::unit_t& unit, order_list_t& orders)
{
    leave(unit, orders, enemy_left_text);
    make_dead_to_hide_list(orders, unit, nullptr, enemy_hide_kind, 0, true);
    act::emit_show_dark(*unit.system, orders, nullptr, false);
    return true;
}

void send_units_away(const std::vector<std::shared_ptr<unit::unit_t>>& units, order_list_t& orders)
{
    for (const std::shared_ptr<unit::unit_t>& unit : units) {
        if (!unit)
            continue;
        if (unit->hug.in_hug()) {
            const data::passive_result_t removed = unit->remove_passive(condition::hold);
            if (removed.changed)
                apply_outcome(orders, *unit, removed.previous, unit->passive_values(), {}, nullptr);
        }
        announce_darkness(*unit, orders);
    }
}

void install_companion_departures()
{
    outcome_seams().announce_darkness = announce_darkness;
    outcome_seams().announce_darkness_alt = announce_darkness_alt;
}

} // namespace orvane::battle::logic
