#include "battle/logic/resolver/resolution.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/resolver/builtin_actions.h"
#include "battle/stratum/grid_directions.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t leading_kind = 1;
constexpr std::int32_t attack_kind = 2;

// Bit 1 instead of bit 0 of an attack row's follow-up byte.
bool alternate_follow_up(const resolution_t& resolution, const info::skillinf_t* leading)
{
    const turn_command_t& command = *resolution.command;
    const info::unitinf_t* race = resolution.actor->unit->race;
    return race && (race->flags72 & 0x40) && command.skill_row && command.skill_row->flag(0x54, 7) && !leading &&
           command.target_object.expired();
}

bool follow_up_bit(const info::skillinf_t& row, bool alternate)
{
    return (row.param_byte(0) >> (alternate ? 1 : 0)) & 1;
}

template <class Action>
void append(action_list_t& actions, std::unique_ptr<Action> action)
{
    if (action)
        actions.push_back(std::move(action));
}

bool row_applies(const resolution_t& resolution, const info::skillinf_t& row, const unit_state_t& target)
{
    if (resolution.hooks.row_applies)
        return resolution.hooks.row_applies(row, target);
    const std::uint32_t sides = target.unit->side_flags;
    return info::flags_match(row.target_mask, std::uint8_t(sides & 0xFF), std::uint8_t(sides >> 8));
}

bool excluded(const resolution_t& resolution, unit_state_t& target)
{
    target.on_shelter = standing_on_shelter(target);
    return target.on_shelter || (resolution.hooks.excluded && resolution.hooks.excluded(target));
}

// A kind-139 passive keyed by the command's skill makes every row miss the target.
bool always_missed(const resolution_t& resolution, const unit_state_t& target)
{
    const info::skillinf_t* skill = resolution.command->skill_row;
    return skill && target.unit->any_passive(passive::always_missed, [skill](const info::passiveinf_t& row) {
        return row.param == skill->id;
    });
}

bool needs_hit_test(const info::skillinf_t& row)
{
    return row.flag(0x55, 4);
}

std::int32_t hit_state(const resolution_t& resolution, const std::vector<action_t*>& applicable,
                       bool any_action, unit_state_t& target)
{
    if (!any_action || always_missed(resolution, target))
        return 0;
    std::int32_t state = 0;
    bool first = true;
    bool reset = false;
    for (action_t* action : applicable) {
        if (first)
            state = 2;
        first = false;
        if (!needs_hit_test(*action->row))
            continue;
        if (!reset)
            state = 0;
        reset = true;
        auto* tested = dynamic_cast<has_is_hit_t*>(action);
        if (tested && tested->is_hit(target))
            return 2;
    }
    return state;
}

} // namespace

void face_actor(act::subject_t& subject, unit_state_t& target, const unit_state_t& actor)
{
    if (target.unit == actor.unit)
        return;
    const stratum::grid_point from = stratum::cell_center(target.unit->area);
    const stratum::grid_point to = stratum::cell_center(actor.unit->area);
    stratum::direction facing = stratum::direction_of({to.x - from.x, to.y - from.y});
    if (facing == stratum::no_direction)
        facing = stratum::rotate_direction(actor.unit->dir, 4);
    if (facing == stratum::no_direction)
        return;
    target.unit->dir = facing;
    subject.direction = facing;
}

const info::skillinf_t* leading_row_of(const turn_command_t& command)
{
    return command.skill_row && command.skill_row->effect_kind == leading_kind ? command.skill_row : nullptr;
}

action_list_t make_actions(const resolution_t& resolution)
{
    const info::skillinf_t* leading = leading_row_of(*resolution.command);
    const action_context_t context{resolution.order, resolution.actor, resolution.identified_items,
                                   resolution.command, leading};
    const bool alternate = alternate_follow_up(resolution, leading);
    action_list_t actions;
    bool attacks = false;
    bool follow_up = false;
    for (const info::skillinf_t* row : resolution.rows) {
        if (!row)
            continue;
        append(actions, create_action(context, *row));
        if (row->effect_kind == attack_kind) {
            attacks = true;
            follow_up = follow_up || follow_up_bit(*row, alternate);
        }
    }

    const unit::unit_t& actor = *resolution.actor->unit;
    if (follow_up)
        append(actions, make_inflict(context, builtin_row(builtin_kind::inflict)));
    const auto reacts_to_bad = [](const unit::unit_t& unit) {
        return unit.has_passive_kind(passive::bad_condition_reactions);
    };
    if (reacts_to_bad(actor) ||
        std::any_of(resolution.targets->begin(), resolution.targets->end(),
                    [&](const std::unique_ptr<unit_state_t>& target) { return reacts_to_bad(*target->unit); }))
        append(actions, make_bad_condition(context));
    if (actor.has_passive_kind(passive::hug_conditions))
        append(actions, make_hug_condition(context));
    if ((actor.side_flags & unit::side_party_bits) && !leading)
        append(actions, make_auto_capture(context, attacks && (actor.side_flags & unit::side_player)));
    return actions;
}

std::int32_t run_actions(const resolution_t& resolution, action_list_t& actions)
{
    act::action_t& order = *resolution.order;
    unit_states_t& targets = *resolution.targets;

    order.result_level = 0;
    for (const auto& action : actions) {
        auto* before = dynamic_cast<has_global_before_compute_t*>(action.get());
        if (!before)
            continue;
        if (!before->marks_effect()) {
            before->global_before_compute(targets);
            continue;
        }
        order.result_level = std::max(order.result_level, 1);
        if (before->global_before_compute(targets))
            order.result_level = std::max(order.result_level, 2);
    }

    std::int32_t stage = 1;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        unit_state_t& target = *targets[i];
        act::subject_t& subject = order.subjects.emplace_back(*target.unit);
        bool matched = false;
        if (excluded(resolution, target)) {
            subject.hit_level = 1;
        } else {
            stage = 2;
            std::vector<action_t*> applicable;
            for (const auto& action : actions)
                if (row_applies(resolution, *action->row, target))
                    applicable.push_back(action.get());
            matched = !applicable.empty();
            subject.hit_level = hit_state(resolution, applicable, !actions.empty(), target);
            if (order.result_level == 0 && subject.is_hit())
                order.result_level = 2;
            if (resolution.hooks.before_execute)
                resolution.hooks.before_execute(subject, target);
            for (action_t* action : applicable)
                if (action->execute(subject, target, targets) && subject.direction == stratum::no_direction &&
                    action->row->is_hostile())
                    face_actor(subject, target, *resolution.actor);
            if (subject.is_hit_hard())
                order.result_level = 3;
        }
        if (resolution.hooks.after_target)
            resolution.hooks.after_target(subject, target, matched);
    }

    for (const auto& action : actions)
        if (auto* after = dynamic_cast<has_global_after_compute_t*>(action.get()))
            after->global_after_compute(targets, stage);
    return stage;
}

action_list_t resolve_actions(const resolution_t& resolution)
{
    action_list_t actions = make_actions(resolution);
    run_actions(resolution, actions);
    return actions;
}

} // namespace orvane::battle::logic
