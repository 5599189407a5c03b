#include "battle/turn/step/pass_loop.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/floor_ended.h"
#include "battle/turn/step/pass_order.h"
#include "battle/turn/step/reactions.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "data/record/run_records.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t follow_up_kind = 127;

bool is_valet_side(std::int32_t mode)
{
    return mode == 1 || mode == 2;
}

// The companions of the unit map for side modes 1 and 2, the enemies for 3 and 4, in key order.
template <typename Visit>
void for_each_side_unit(system_t& system, std::int32_t mode, Visit&& visit)
{
    std::vector<std::shared_ptr<unit::unit_t>> side;
    for (const auto& [id, object] : system.units) {
        if (object && object->kind() == (is_valet_side(mode) ? unit::object_kind::valet : unit::object_kind::enemy))
            side.push_back(std::static_pointer_cast<unit::unit_t>(object));
    }
    for (const std::shared_ptr<unit::unit_t>& unit : side)
        visit(unit);
}

// Units a rule woke act at once, unfiltered; the queue goes afterwards.
void run_woken_units(pass_context_t& context)
{
    system_t& system = *context.system;
    while (system.wake_queue && !system.wake_queue->empty()) {
        const std::int32_t id = system.wake_queue->front();
        system.wake_queue->pop_front();
        const auto found = system.units.find(std::uint32_t(id));
        if (found == system.units.end())
            continue;
        if (found->second && found->second->is_npc() && found->second->race->one_hp())
            run_unit_turn(context, std::static_pointer_cast<unit::unit_t>(found->second), 0, 1, 1, 0);
    }
    system.wake_queue.reset();
}

// A new cycle for every unit of the side with an extra action left, which may then act again in
// this step; false when none had one.
bool open_extra_cycle(pass_context_t& context, std::int32_t mode)
{
    bool any = false;
    for_each_side_unit(*context.system, mode, [&](const std::shared_ptr<unit::unit_t>& unit) {
        const std::int32_t state = unit->state_of_kind27();
        logic::ai_t& ai = unit->ai();
        if (state == 0 || ai.hug_begun || (state < 0 && ai.turn_hold_1))
            return;
        ++act::log_sequence;
        const bool passed_once = ai.turn_hold_3;
        ai.new_turn();
        ai.turn_hold_3 = passed_once;
        context.acted.erase(unit->unit_id);
        any = true;
    });
    return any;
}

// The side's cycle starts when its flag is set: the upkeeps of the units taking part, and the
// floor-object upkeep of those whose extra action is only temporary.
void start_cycle(pass_context_t& context, const pass_entry_t& entry, bool world_stopped)
{
    system_t& system = *context.system;
    bool& open = is_valet_side(entry.mode) ? system.valet_cycle_open : system.enemy_cycle_open;
    if (!open)
        return;
    open = false;
    const bool extra_phase = entry.mode == 2 || entry.mode == 4;
    unit_list_t collected, deferred;
    for_each_side_unit(system, entry.mode, [&](const std::shared_ptr<unit::unit_t>& unit) {
        if (unit->ai().turn_hold_4 || (!is_valet_side(entry.mode) && unit->race->is_inert()))
            return;
        if (!extra_phase || split_extra_action(deferred, unit))
            collected.push_back(unit);
    });
    turn_rules_t& rules = turn_rules();
    const std::int32_t phase = extra_phase ? 2 : 1;
    for (const std::weak_ptr<unit::unit_t>& ref : collected) {
        const std::shared_ptr<unit::unit_t> unit = ref.lock();
        if (!unit)
            continue;
        const std::shared_ptr<unit::unit_t> last = context.last_actor.lock();
        if (is_valet_side(entry.mode))
            rules.begin_valet_cycle(*unit, context.orders, last.get(), phase, entry.kind != 0);
        else
            rules.begin_enemy_cycle(*unit, context.orders, last.get(), phase);
    }
    for (const std::weak_ptr<unit::unit_t>& ref : deferred) {
        const std::shared_ptr<unit::unit_t> unit = ref.lock();
        if (!unit)
            continue;
        const std::shared_ptr<unit::unit_t> last = context.last_actor.lock();
        logic::upkeep_t record;
        if (is_valet_side(entry.mode)) {
            rules.apply_upkeep(*unit, context.orders, last.get(), record, 2, false);
            rules.settle_valet_upkeep(context.orders, *unit, record, last.get());
        } else {
            rules.apply_upkeep(*unit, context.orders, last.get(), record, 2, world_stopped);
            rules.settle_enemy_upkeep(context.orders, *unit, record, last.get());
        }
    }
}

// The player proxy stands where the player stands, with fresh caches.
void place_player_proxy(unit::bogey_unit_t& proxy, const unit::unit_t& player)
{
    proxy.reset_player_caches();
    proxy.area = {player.area.x0, player.area.y0, player.area.x0 + proxy.size, player.area.y0 + proxy.size};
    proxy.dir = player.dir;
}

unit_list_t target_list(pass_context_t& context, std::int32_t mode, bool skip_command)
{
    system_t& system = *context.system;
    if (mode == 0) {
        const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
        if (!system.player_proxy || !player)
            return {};
        place_player_proxy(*system.player_proxy, *player);
        if (!may_act_in_pass(skip_command, context.acted, *system.player_proxy))
            return {};
        return {system.player_proxy};
    }
    std::vector<std::shared_ptr<unit::unit_t>> accepted;
    for_each_side_unit(system, mode, [&](const std::shared_ptr<unit::unit_t>& unit) {
        if (may_act_in_pass(skip_command, context.acted, *unit))
            accepted.push_back(unit);
    });
    if (accepted.size() >= 2) {
        if (is_valet_side(mode))
            sort_pass_list(accepted, valet_pass_less(system, *context.acting));
        else if (enemy_pass_less less(system, *context.acting); !less.sort_by_keys(accepted))
            sort_pass_list(accepted, less);
    }
    return unit_list_t(accepted.begin(), accepted.end());
}

// A kind-127 entry (flags in its parameter, skill ids in its three values) matches an action of
// one of its skills with a subject on the other side (0x02), on the unit's side (0x01) or the unit
// itself (0x04). A subject is of the party when its view marks it as the player or a companion.
bool follows_up(const unit::unit_t& unit, const act::action_t& action)
{
    constexpr std::uint32_t party_view_flags = 0x03;
    const bool party = unit.side_flags & unit::side_party_bits;
    const std::int32_t skill_id = action.own_row.id;
    for (const auto& [row, count] : unit.collect_passives(follow_up_kind)) {
        if (skill_id != row->ivalue[0] && skill_id != row->ivalue[1] && skill_id != row->ivalue[2])
            continue;
        for (const act::subject_t& subject : action.subjects) {
            const bool same_side = ((subject.flags & party_view_flags) != 0) == party;
            if (((row->param & 0x02) && !same_side) || ((row->param & 0x01) && same_side) ||
                ((row->param & 0x04) && subject.serial == unit.unit_id))
                return true;
        }
    }
    return false;
}

// One sweep of the target list: stops after the first unit that produced orders.
void sweep(pass_context_t& context, const unit_list_t& list, std::int32_t kind)
{
    for (const std::weak_ptr<unit::unit_t>& ref : list) {
        const std::shared_ptr<unit::unit_t> unit = ref.lock();
        if (!unit)
            continue;
        pass_answer_t answer = run_pass_unit(context, unit, kind, 1);
        if (answer.code == 1) {
            if (unit->get_hp() >= 1.0 && context.action && unit->has_passive_kind(follow_up_kind) &&
                follows_up(*unit, *context.action))
                answer = run_pass_unit(context, unit, kind, 1);
        } else if (answer.code == 2 && unit->get_hp() >= 1.0) {
            answer = run_pass_unit(context, unit, 2, 0);
        }
        if (answer.grown || context.displacement_stop)
            return;
    }
}

} // namespace

pass_loop_end run_pass_loop(pass_context_t& context, std::span<const pass_entry_t> table, bool skip_command,
                            bool world_stopped)
{
    system_t& system = *context.system;
    std::size_t cursor = 0;
    while (cursor < table.size()) {
        const pass_entry_t entry = table[cursor];
        context.mode = entry.mode;
        if (context.reaction_pending && (entry.mode == 3 || entry.mode == 4))
            context.reaction_pending = false;
        run_woken_units(context);
        if (floor_ended())
            return pass_loop_end::floor_ended;
        if (context.displacement_stop)
            return pass_loop_end::aborted;
        if (entry.kind == 4) {
            if (open_extra_cycle(context, entry.mode)) {
                (entry.mode == 2 ? system.valet_cycle_open : system.enemy_cycle_open) = true;
                ++cursor;
            } else if (entry.mode == 2) {
                while (++cursor < table.size() && table[cursor].mode == 2) {
                }
            } else {
                return pass_loop_end::completed;
            }
            continue;
        }
        if (entry.mode != 0)
            start_cycle(context, entry, world_stopped);
        const unit_list_t list = target_list(context, entry.mode, skip_command);
        if (list.empty()) {
            ++cursor;
            continue;
        }
        const std::size_t orders_before = context.orders.size(), acted_before = context.acted.size();
        context.sweep_start = orders_before;
        system.reactions.clear();
        sweep(context, list, entry.kind);
        drain_reactions(context, entry.mode);
        if (context.displacement_stop)
            return pass_loop_end::aborted;
        const bool quiet = !system.wake_queue && context.orders.size() == orders_before &&
                           context.acted.size() == acted_before;
        if (quiet)
            ++cursor;
    }
    return pass_loop_end::completed;
}

} // namespace orvane::battle
