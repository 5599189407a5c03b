#include "battle/logic/effects/companions/companion_summons.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/hit_reactions.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/effects/companions/companion_delivery.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/orders/unit_visibility.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/system/party/valet_spawn.h"
#include "battle/text/bt_text.h"
#include "battle/unit/free_cell.h"
#include "battle/unit/hug.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/level_record.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <map>
#include <set>

namespace orvane::battle::logic {

namespace {

enum text_id : std::int32_t {
    fielded_text = 112,
    refused_in_special_capture_text = 292,
    replacing_text = 294,
};

constexpr std::int32_t release_change_kind = 5;
constexpr std::int32_t dismissed_display = 3;

bool permanent(const unit::unit_t& unit)
{
    return unit.has_passive_kind(passive::darkness);
}

// The tracked companions that a summon may send away, dead or alive.
std::vector<std::shared_ptr<unit::unit_t>> dismissible_companions(system_t& system)
{
    std::vector<std::shared_ptr<unit::unit_t>> units;
    system.visit_tracked_units([&](unit::unit_t& unit) {
        if (!permanent(unit))
            units.push_back(shared_unit(unit));
    });
    return units;
}

void refuse_in_special_capture(act::action_t& order, std::int32_t kind)
{
    text_message_t message = get_bt_text_plain(refused_in_special_capture_text, 0);
    unit_kind_tag(message, kind);
    push_show_log<5>(order, narrow_text(message));
}

std::int32_t join_text(std::int32_t mode, std::int32_t replaced_kind)
{
    if (mode == 1 && replaced_kind != 0 && replaced_kind != 1)
        return replacing_text;
    return mode == 2 ? summon_join_text : fielded_text;
}

// The unit a hold relation of the unit concerns, with the hug.
std::shared_ptr<unit::hug_t> hug_of(const unit::unit_t& unit)
{
    return unit.hug.owned ? unit.hug.owned : unit.hug.held_in.lock();
}

// Where a companion standing in for `unit` goes: its cell, or in a hug the free cell nearest the
// place the hug holds it.
stratum::cell_pos stand_in_cell(system_t& system, const unit::unit_t& unit)
{
    const std::shared_ptr<unit::hug_t> hug = hug_of(unit);
    if (!hug || !unit.race)
        return {unit.area.x0, unit.area.y0};
    const unit::free_cell_t free = unit::nearest_free_cell(system, *unit.race, unit.area,
                                                           stratum::to_grid_no(hug->held_position()));
    return stratum::from_grid_no(free.cell);
}

void add_condition(action_t& action, unit::unit_t& unit, const info::conditioninf_t& condition, std::int32_t turns)
{
    add_condition_to_unit(unit, *action.actor->unit, condition, 0, turns, 0);
}

// The dungeon record's recall stream moves one step; the draws come from its earlier state.
Xorshift::xorshift_t<32> take_recall_draws()
{
    Xorshift::xorshift_t<32>& stored = data::change_dungeon_record().stream(data::stream_t::recall);
    const Xorshift::xorshift_t<32> copy = stored;
    stored.next();
    return copy;
}

// The away companions not on the floor: the single ones, and the families by key.
struct recallable_t {
    std::vector<std::int32_t> singles;
    std::map<std::int32_t, std::vector<std::int32_t>> families;
    bool empty() const { return singles.empty() && families.empty(); }
};

recallable_t recallable_companions(system_t& system)
{
    recallable_t found;
    for (const auto& [id, record] : data::unpack_valets()) {
        if (record.removed != 0 || is_unit_alive(system, id, false))
            continue;
        const info::unitinf_t* row = info::find_unitinf(id);
        if (row && row->in_family())
            found.families[row->family_id()].push_back(id);
        else
            found.singles.push_back(id);
    }
    return found;
}

// One member of each family joins the single ones, which are then shuffled.
std::vector<std::int32_t> recall_order(recallable_t found, Xorshift::xorshift_t<32>& draws)
{
    for (const auto& [key, members] : found.families) {
        // Every member weighs 1.0: the draw walks the members subtracting their weights.
        std::size_t chosen = 0;
        if (members.size() > 1) {
            double left = canonical_double(draws) * double(members.size());
            while (chosen + 1 < members.size() && left >= 1.0) {
                left -= 1.0;
                ++chosen;
            }
        }
        found.singles.push_back(members[chosen]);
    }
    shuffle_forward(draws, std::span(found.singles));
    return std::move(found.singles);
}

// The kinds the kind-134 rows of the passive id list; unset and 0 are none.
std::set<std::int32_t> listed_kinds(std::int32_t passive_id)
{
    std::set<std::int32_t> listed;
    const auto id_or_none = [](std::int32_t value) { return is_set(value) ? value : 0; };
    for (const info::passiveinf_t& entry : info::passive_rows(passive_id))
        if (entry.kind == passive::summon_list)
            collect_id_set({id_or_none(entry.param), id_or_none(entry.ivalue[0]), id_or_none(entry.ivalue[1]),
                            id_or_none(entry.ivalue[2])},
                           listed);
    return listed;
}

bool companion_of_kind_on_floor(const system_t& system, std::int32_t kind)
{
    for (const auto& [serial, object] : system.units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
            unit && (unit->side_flags & unit::side_companion) && unit->race && unit->race->id == kind)
            return true;
    return false;
}

// The summon's level for its companion record: the stand-in's, or the player's for a row that
// asks for it.
void set_summoned_level(system_t& system, std::int32_t kind, const unit::unit_t& level_source, bool player_level)
{
    data::valet_record_t* record = data::get_or_add_valet(kind);
    const info::unitinf_t* row = info::find_unitinf(kind);
    if (!record || !row || !row->summoned_kind())
        return;
    std::int32_t level = level_source.level();
    if (player_level && get_player_unit(system))
        level = data::player_level_record().level;
    data::set_level(record->level, level, data::max_level(2));
}

} // namespace

arriving_companion_t spawn_companion(system_t& system, const companion_field_t& field)
{
    if (field.kind == 0 || !can_spawn_valet(system, field.kind))
        return {};
    valet_spawn_t request;
    request.extra = field.skill_id;
    request.anchor_area = field.centre;
    if (!request.anchor_area)
        if (const std::shared_ptr<unit::unit_t> first = first_tracked_unit(system, true))
            request.anchor_area = first->area;
    request.position = field.preferred;
    request.late = field.replaced_kind == 1;
    const spawned_valet_t spawned = spawn_valet(system, field.kind, request);
    if (!spawned.unit)
        return {};
    ai_t& ai = spawned.unit->ai();
    ai.turn_hold_1 = ai.turn_hold_2 = ai.turn_hold_3 = ai.turn_hold_4 = true;
    ai.effect_hold = true;
    placed_units().push_back(spawned.unit);
    return {spawned.unit, std::make_shared<std::int32_t>(0)};
}

act::valet_cockpit_t cockpit_of(const unit::valet_unit_t& valet)
{
    return {valet.race ? valet.race->id : 0, valet.level(), valet.get_hp(), valet.get_max_hp(),
            valet.unit_id, valet.chain_order, std::uint8_t(valet.chain_flag)};
}

std::shared_ptr<unit::unit_t> field_companion(system_t& system, act::action_t& order, unit_states_t& targets,
                                              const companion_field_t& field, unit_state_t** out)
{
    arriving_companion_t arriving = spawn_companion(system, field);
    if (!arriving.unit)
        return nullptr;
    const unit::valet_unit_t& valet = *arriving.unit;
    targets.push_back(std::make_unique<unit_state_t>(arriving.unit));
    if (out)
        *out = targets.back().get();
    push_discard_object<3>(order, std::move(arriving.handle));
    append_suborder(order, std::make_unique<act::add_valet_cockpit_so>(cockpit_of(valet)));
    push_show_log<3>(order, join_line(join_text(field.mode, field.replaced_kind), field.replaced_kind, valet));
    return arriving.unit;
}

string_t join_line(std::int32_t text, std::int32_t replaced_kind, const unit::unit_t& unit)
{
    text_message_t message = named_message(text, unit);
    str_tag(message, replaced_kind != 0 ? get_bt_text(bt_text_name_group, replaced_kind) : string_t());
    return narrow_text(message);
}

void dismiss_companions(system_t& system, act::action_t& order,
                        const std::vector<std::shared_ptr<unit::unit_t>>& units, bool quiet)
{
    for (const std::shared_ptr<unit::unit_t>& held : units) {
        if (!held)
            continue;
        unit::unit_t& unit = *held;
        act::subject_t& subject = find_or_add_subject(order, unit);
        if (subject.hit_level == 1)
            continue;
        if (subject.hit_level == 0)
            subject.hit_level = 2;
        if (unit.hug.in_hug())
            release_hold(order, &unit, release_change_kind);
        unit.clear_stored_passives();
        subject.removal_mode = dismissed_display;
        system.units.erase(std::uint32_t(unit.unit_id));
        remove_delivery_mark(unit);
        unit.set_hp(0.0, false);
        if (!quiet)
            push_show_log<3>(order, name_line(companion_left_text, unit));
        release_hold(order, holder_of(unit).get(), release_change_kind);
        release_hold(order, &unit, release_change_kind);
        if (auto* valet = dynamic_cast<unit::valet_unit_t*>(&unit))
            act::emit_unhide(*valet, order, true);
    }
}

bool summon_t::global_before_compute(unit_states_t& targets)
{
    targets.clear();
    const std::int32_t kind = command ? command->origin : 0;
    if (system->special_capture) {
        refuse_in_special_capture(*order, kind);
        return false;
    }
    dismiss_companions(*system, *order, dismissible_companions(*system), false);
    const std::shared_ptr<unit::unit_t> unit =
        field_companion(*system, *order, targets, {kind, 0, actor->unit->area, std::nullopt, 0, 0});
    if (!unit)
        return false;
    order->target_box = act::area_of(unit->area);
    return true;
}

bool s_summon_t::global_before_compute(unit_states_t& targets)
{
    targets.clear();
    std::vector<std::shared_ptr<unit::unit_t>> out = dismissible_companions(*system);
    std::vector<std::shared_ptr<unit::unit_t>> summoned;
    for (const std::shared_ptr<unit::unit_t>& unit : out)
        if (unit->is_able())
            summoned.push_back(unit);
    if (!summoned.empty()) {
        dismiss_companions(*system, *order, summoned, false);
        return true;
    }

    std::int32_t kind = row->param;
    const std::int32_t listing = row->values[0];
    if (kind == -1) {
        std::vector<std::pair<std::int32_t, bool>> candidates = summon_candidates(listed_kinds(listing), 0);
        std::erase_if(candidates,
                      [&](const auto& candidate) { return companion_of_kind_on_floor(*system, candidate.first); });
        if (candidates.empty())
            return false;
        kind = candidates.front().first;
    }
    if (kind == 0 || !is_set(kind))
        return false;
    if (system->special_capture) {
        refuse_in_special_capture(*order, kind);
        return false;
    }

    companion_field_t field{kind, row->id, actor->unit->area, std::nullopt, 0, 0};
    const unit::unit_t* level_source = actor->unit.get();
    if (!out.empty()) {
        const unit::unit_t& first = *out.front();
        field.preferred = stand_in_cell(*system, first);
        field.replaced_kind = first.race ? first.race->id : 0;
        level_source = &first;
    }
    const bool summon_mode = is_set(row->values[1]) && row->values[1] != 0;
    set_summoned_level(*system, kind, *level_source, summon_mode);
    dismiss_companions(*system, *order, out, true);
    field.mode = summon_mode ? 2 : 1;

    unit_state_t* state = nullptr;
    const std::shared_ptr<unit::unit_t> unit = field_companion(*system, *order, targets, field, &state);
    if (!unit)
        return false;
    if (const info::conditioninf_t* condition = is_set(listing) ? info::find_condition(listing) : nullptr) {
        const std::vector<std::int32_t> before = unit->passive_values();
        const bool had = unit->has_passive_id(condition->id);
        add_condition(*this, *unit, *condition, table_turns);
        if (state)
            announce_condition_change(*this, find_or_add_subject(*order, *unit), *state, *condition, had, before);
    }
    order->target_box = act::area_of(unit->area);
    return true;
}

bool r_summon_t::global_before_compute(unit_states_t& targets)
{
    data::normalize_spoofer();
    recallable_t found = recallable_companions(*system);
    if (found.empty())
        return false;
    Xorshift::xorshift_t<32> draws = take_recall_draws();
    std::vector<std::int32_t> ids = recall_order(std::move(found), draws);
    const std::int32_t condition_id = row->values[0];
    const info::conditioninf_t* condition =
        is_set(condition_id) && condition_id != 0 ? info::find_condition(condition_id) : nullptr;
    data::change_dungeon_record().recalled = true;
    std::int32_t fielded = 0;
    while (fielded < row->param && !ids.empty()) {
        const std::int32_t id = ids.back();
        ids.pop_back();
        const std::shared_ptr<unit::unit_t> unit =
            field_companion(*system, *order, targets, {id, row->id, actor->unit->area, std::nullopt, 0, 1});
        if (!unit)
            continue;
        if (condition)
            add_condition(*this, *unit, *condition, row->values[1]);
        ++fielded;
    }
    return fielded != 0;
}

} // namespace orvane::battle::logic
