#include "battle/logic/conditions/condition_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/passive_filters.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/stratum/box_geometry.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/items/item_slot.h"
#include "data/rules/passives.h"
#include "data/record/run_records.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ios>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr double certain_chance = 100.0;
constexpr std::int32_t failed_text = 249;
constexpr std::int32_t failed_with_skill_text = 248;
constexpr std::int32_t one_special_text = 268;
constexpr std::int32_t several_specials_text = 269;

bool has_reflect_list(const info::conditioninf_t& condition)
{
    const std::array<std::int32_t, 2> ids = condition.reflect_ids();
    return std::any_of(ids.begin(), ids.end(), [](std::int32_t id) { return id != 0 && is_set(id); });
}

// A living target that is not inert.
bool can_be_affected(const unit_state_t& target)
{
    return target.unit->is_alive() && !(target.unit->race && target.unit->race->is_inert());
}

// A hit subject on a living target that is not inert.
bool takes_effects(const act::subject_t& subject, const unit_state_t& target)
{
    return subject.is_hit() && can_be_affected(target);
}

// Chance >= 100 lands for certain, >= 1 leaves it to the resistance, else a draw on the side
// stream decides whether the resistance is asked at all.
std::int32_t chance_verdict(const unit::unit_t& target, double chance)
{
    if (chance >= certain_chance)
        return 1;
    if (chance >= 1.0)
        return 0;
    if (chance > 0.0)
        return random_chance(side_stream(target), chance) ? 0 : -1;
    return -1;
}

// An entry without a chance for the target's class gives nothing; told once per entry id.
void report_unset_chance(const info::passiveinf_t& entry, std::int32_t cls)
{
    static std::set<std::int32_t> reported;
    if (reported.insert(std::int32_t{entry.id}).second)
        logstream::instance() << "battle\\btLogic: error: passive row " << std::hex << std::uint32_t(entry.id)
                              << std::dec << " has no chance for target class " << cls
                              << "; its condition is not given" << log_endl;
}

// The target's kind-111 entries for the condition add their integer value 0 to its turns.
std::int64_t turns_bonus(const unit::unit_t& target, std::int32_t condition_id)
{
    std::int32_t bonus = 0;
    target.any_passive(passive::condition_turn_bonus, keyed_sum_t{condition_id, &bonus});
    return bonus;
}

// Gives each condition of the unit's entries of the kind (first parameter the condition, second
// the strength column) with the table's turns; true when any was given.
bool give_entry_conditions(base_add_condition_t& action, act::subject_t& subject, unit_state_t& state,
                           std::int32_t kind)
{
    bool given = false;
    for (const auto& [row, count] : state.unit->collect_passives(kind))
        if (const info::conditioninf_t* condition = condition_row(row->param))
            given = give_condition(action, subject, state, *condition, row->ivalue[0], table_turns).added || given;
    return given;
}

// The conditions the blow inflicts: those of the item used with a leading row when it is of kind 6
// or 7, else the acting unit's.
data::passive_counts_t inflicted_entries(const action_t& action)
{
    const std::shared_ptr<data::item_t> item =
        action.command->item_copy ? action.command->item_copy : action.command->item.lock();
    if (action.leading_row && item && (item->kind() == 6 || item->kind() == 7)) {
        const data::derived_passive_map_t entries = data::derived_passive_map_t::select(*item, 0, 1);
        return data::collect_passives(passive::inflicted_conditions, &entries, nullptr, nullptr);
    }
    return action.actor->unit->collect_passives(passive::inflicted_conditions);
}

} // namespace

std::int32_t condition_t::roll(unit_state_t& target, const info::conditioninf_t& condition)
{
    const bool close = stratum::is_adjacent(actor->unit->area, target.unit->area);
    const double base = is_set(double(row->reals[1])) && !close ? row->reals[1] : row->reals[0];
    if (!is_set(base))
        return 0;
    if (base >= certain_chance)
        return 1;
    double chance = base;
    for (const auto& [entry, count] : actor->unit->collect_passives(passive::condition_power))
        if ((entry->param == condition.id || entry->param == info::unset_int) && is_set(double(entry->fvalue[0])))
            chance += (entry->fvalue[0] - 1.0) * base * count;
    if (chance >= 1.0)
        return 0;
    return chance_verdict(*target.unit, chance);
}

bool condition_t::is_hit(unit_state_t& target)
{
    const info::conditioninf_t* condition = condition_row(row->param);
    if (!condition)
        return false;
    if (has_reflect_list(*condition) && roll_reflect(*this, target) != 0)
        return can_take_condition(*target.unit, *condition);
    return lands_on(*this, hit_memo, target, *condition);
}

bool condition_t::run(act::subject_t& subject, unit_state_t& target)
{
    return subject.is_hit() && give_to(subject, target);
}

bool condition_t::give_to(act::subject_t& subject, unit_state_t& target)
{
    const info::conditioninf_t* condition = condition_row(row->param);
    if (!condition || !can_be_affected(target))
        return false;
    if (has_reflect_list(*condition) && roll_reflect(*this, target) != 0) {
        act::subject_t& own = find_or_add_subject(*order, *actor->unit);
        bool given = false;
        for (const std::int32_t id : condition->reflect_ids()) {
            const info::conditioninf_t* reflected =
                id == condition->id ? condition : (id != 0 && is_set(id) ? condition_row(id) : nullptr);
            if (reflected && can_take_condition(*actor->unit, *reflected) &&
                resist_test(*this, *actor, *reflected, false))
                given = give_condition(*this, own, *actor, *reflected).done || given;
        }
        return given;
    }
    if (!lands_on(*this, hit_memo, target, *condition)) {
        text_message_t message = get_bt_text_plain(command->skill_row ? failed_with_skill_text : failed_text, 0);
        unit::fill_name_tag(message, unit::unit_name_tag(*target.unit));
        if (command->skill_row)
            id_tag(message, std::uint32_t(command->skill_row->id));
        push_show_log<4>(*order, narrow_text(message));
        if (failure_hook)
            failure_hook();
        return false;
    }
    const std::int32_t cls = target_class(*target.unit);
    std::int64_t bonus = turns_bonus(*target.unit, condition->id);
    if (const float extra = row->reals[2]; is_set(double(extra)) && extra > 0.0f) {
        const double whole = std::min(std::floor(double(extra)), 1.0e9);
        bonus += uniform_below(data::change_dungeon_record().stream(data::stream_t::turn), std::uint32_t(whole) + 1);
    }
    const give_result_t given =
        give_condition(*this, subject, target, *condition, row->values[3] == info::unset_int ? 0 : row->values[3],
                       row->values[cls], std::int32_t(std::clamp<std::int64_t>(bonus, INT32_MIN, INT32_MAX)));
    if (condition->id == condition::ai_countdown)
        target.unit->ai().countdown = config::ai_countdown.read();
    return given.done;
}

std::int32_t inflict_t::roll(unit_state_t& target, const info::conditioninf_t& /*condition*/)
{
    const std::int32_t cls = target_class(*target.unit);
    const double chance = entry.fvalue[cls];
    if (!is_set(chance)) {
        report_unset_chance(entry, cls);
        return -1;
    }
    return chance_verdict(*target.unit, chance);
}

bool inflict_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!takes_effects(subject, target) || !command->target_object.expired())
        return false;
    bool given = false;
    for (const auto& [passive_row, count] : inflicted_entries(*this)) {
        entry = *passive_row;
        const info::conditioninf_t* condition = condition_row(entry.param);
        if (!condition || !can_take_condition(*target.unit, *condition) ||
            (has_reflect_list(*condition) && roll_reflect(*this, target) != 0))
            continue;
        for (std::uint32_t attempt = 0; attempt < count; ++attempt) {
            if (!resist_test(*this, target, *condition, true))
                continue;
            const std::int32_t bonus = is_set(entry.ivalue[0]) ? entry.ivalue[0] : 0;
            if (give_condition(*this, subject, target, *condition, 0, table_turns, bonus).added) {
                given = true;
                break;
            }
        }
    }
    if (given && row->param != 0)
        target.condition_added = true;
    return given;
}

bool inflict_t::global_before_compute(unit_states_t& /*targets*/)
{
    act::subject_t* own = nullptr;
    for (const auto& [passive_row, count] : actor->unit->collect_passives(passive::self_conditions)) {
        entry = *passive_row;
        const info::conditioninf_t* condition = condition_row(entry.param);
        if (!condition || !can_take_condition(*actor->unit, *condition) ||
            !resist_test(*this, *actor, *condition, true))
            continue;
        if (!own)
            own = &find_or_add_subject(*order, *actor->unit);
        give_condition(*this, *own, *actor, *condition, 0, table_turns, is_set(entry.ivalue[0]) ? entry.ivalue[0] : 0);
    }
    return true;
}

void bad_condition_t::global_after_compute(unit_states_t& targets, std::int32_t /*stage*/)
{
    std::vector<unit_state_t*> states{actor};
    for (const std::unique_ptr<unit_state_t>& target : targets)
        if (target.get() != actor)
            states.push_back(target.get());
    for (unit_state_t* state : states) {
        unit::unit_t& unit = *state->unit;
        if (state->special_condition_count == 0 || !unit.has_passive_kind(passive::bad_condition_reactions))
            continue;
        act::subject_t& subject = find_or_add_subject(*order, unit);
        text_message_t message =
            get_bt_text_plain(state->special_condition_count == 1 ? one_special_text : several_specials_text, 0);
        unit::fill_name_tag(message, unit::unit_name_tag(unit));
        push_show_log<4>(*order, narrow_text(message));
        if (give_entry_conditions(*this, subject, *state, passive::bad_condition_reactions))
            emit_condition_display(*order, *state);
    }
}

void hug_condition_t::global_after_compute(unit_states_t& /*targets*/, std::int32_t /*stage*/)
{
    if (!actor->hug_started || !actor->unit->has_passive_kind(passive::hug_conditions))
        return;
    act::subject_t& subject = find_or_add_subject(*order, *actor->unit);
    if (!give_entry_conditions(*this, subject, *actor, passive::hug_conditions))
        return;
    if (subject.hit_level == 0)
        subject.hit_level = 2;
    emit_condition_display(*order, *actor);
}

bool greed_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!takes_effects(subject, target) || !command->target_object.expired() ||
        !target.unit->has_passive_kind(passive::greed_targets))
        return false;
    std::vector<const info::conditioninf_t*> offered;
    for (const std::int32_t id : {row->values[0], row->values[1], row->values[2]})
        if (is_set(id) && id != 0)
            if (const info::conditioninf_t* condition = condition_row(id))
                offered.push_back(condition);
    // From the last position down, each index drawn on the chance stream.
    auto& stream = data::change_dungeon_record().stream(data::stream_t::chance);
    for (std::size_t i = offered.size(); i-- > 1;)
        std::swap(offered[i], offered[uniform_below(stream, std::uint32_t(i + 1))]);
    for (const info::conditioninf_t* condition : offered) {
        if (!can_take_condition(*target.unit, *condition) || !resist_test(*this, target, *condition, false))
            continue;
        if (give_condition(*this, subject, target, *condition, 0, row->param).added) {
            target.condition_added = true;
            return true;
        }
    }
    return false;
}

std::vector<const info::conditioninf_t*> copyable_conditions(const unit::unit_t& unit, bool to_same_side)
{
    std::vector<const info::conditioninf_t*> conditions;
    for (const auto& [kind, entry] : unit.stored_passives()) {
        const info::conditioninf_t* condition = info::find_condition(entry.id);
        if (condition && (to_same_side ? condition->copies_to_allies() : condition->copies_to_enemies()) &&
            std::find(conditions.begin(), conditions.end(), condition) == conditions.end())
            conditions.push_back(condition);
    }
    return conditions;
}

bool copy_conditions_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!takes_effects(subject, target) || !command->target_object.expired() || target.unit == actor->unit)
        return false;
    unit::unit_t& unit = *target.unit;
    const unit::unit_t& source = *actor->unit;
    for (const info::conditioninf_t* condition : copyable_conditions(source, same_side(source, unit))) {
        const bool had = unit.has_passive_id(condition->id);
        const std::vector<std::int32_t> before = unit.passive_values();
        double turns = 0.0;
        for (const auto& [kind, entry] : source.stored_passives())
            if (entry.id == condition->id)
                turns = std::max(turns, entry.value);
        const auto added = unit.add_passive(
            std::make_shared<const data::passive_source_t>(data::passive_source_t{condition->id}), turns);
        if (added.changed)
            announce_condition_change(*this, subject, target, *condition, had, before);
    }
    return true;
}

std::int32_t judge_copy_conditions(const unit::unit_t& user, const unit::unit_t& candidate)
{
    for (const info::conditioninf_t* condition : copyable_conditions(user, same_side(user, candidate)))
        if (!candidate.has_passive_id(condition->id))
            return 0;
    return 2;
}

void emit_condition_display(act::action_t& order, unit_state_t& state)
{
    state.condition_added = false;
    emit_condition_changes(order, *state.unit, 0);
}

std::int32_t judge_condition(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    const info::conditioninf_t* condition = info::find_condition(row.param);
    if (!condition || !candidate.is_alive() || candidate.has_passive_id(condition->id))
        return 2;
    if (same_side(user, candidate)) {
        const std::int32_t cls = target_class(candidate);
        const bool any_counts = condition->flags50 & 0x80;
        for (const auto& [entry, count] : candidate.collect_passives(passive::condition_resistance))
            if ((entry->param == condition->id || (any_counts && entry->param == info::unset_int)) &&
                entry->fvalue[cls] >= 1.0f)
                return 2;
    }
    return 0;
}

} // namespace orvane::battle::logic
