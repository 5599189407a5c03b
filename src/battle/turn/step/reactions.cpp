#include "battle/turn/step/reactions.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

namespace orvane::battle {

namespace {

enum class reaction_form { player, valet_or_enemy };

constexpr std::uint32_t reaction_skill_class = 0x13;

// Turns the actor toward its target and runs the reserved skill; false when no facing reaches
// the target and the reaction is dropped.
bool perform(pass_context_t& context, const reaction_t& record, unit::unit_t& actor, unit::unit_t& target,
             reaction_form form)
{
    turn_rules_t& rules = turn_rules();
    const info::skillinf_t* row = record.skill_row ? record.skill_row : actor.basic_skill().row;
    const logic::facing_choice_t choice = rules.find_facing(actor, target, row, record.force != 0);
    if (!choice.row)
        return false;
    turn_command_t command(choice.row, 0, record.target, 1);
    command.value_d = record.force;
    command.value_e = record.extra;
    const bool turned = choice.facing != actor.dir;
    actor.dir = choice.facing;
    if (form == reaction_form::player) {
        rules.begin_cycle(actor);
        rules.run_skill_command(context.orders, actor, command, nullptr, nullptr, turned);
    } else {
        const logic::action_flags_t flags = rules.random_action_flags(actor, command);
        rules.run_skill_command(context.orders, actor, command, &flags, nullptr, turned);
    }
    return true;
}

bool first_reaction_fits(const reaction_t& record, const unit::unit_t& actor)
{
    return actor.kind() == unit::object_kind::enemy ||
           (record.skill_row && std::uint32_t(record.skill_row->id) >> 24 == reaction_skill_class);
}

} // namespace

void run_first_reaction(pass_context_t& context)
{
    auto& queue = context.system->reactions;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        const std::shared_ptr<unit::unit_t> actor = (*it)->actor.lock(), target = (*it)->target.lock();
        if (!actor || !target || !first_reaction_fits(**it, *actor))
            continue;
        const std::unique_ptr<reaction_t> record = std::move(*it);
        queue.erase(it);
        const bool performed = perform(context, *record, *actor, *target, reaction_form::valet_or_enemy);
        if (actor->kind() == unit::object_kind::enemy)
            actor->ai().hug_begun = false;
        if (performed)
            context.reaction_pending = true;
        return;
    }
}

void drain_reactions(pass_context_t& context, std::int32_t mode)
{
    auto& queue = context.system->reactions;
    while (!queue.empty()) {
        const std::unique_ptr<reaction_t> record = std::move(queue.front());
        queue.pop_front();
        const std::shared_ptr<unit::unit_t> actor = record->actor.lock(), target = record->target.lock();
        if (!actor || !target)
            continue;
        const bool valet = actor->kind() == unit::object_kind::valet;
        const bool enemy = actor->kind() == unit::object_kind::enemy;
        if (actor->kind() == unit::object_kind::player)
            perform(context, *record, *actor, *target, reaction_form::player);
        else if (valet || enemy)
            perform(context, *record, *actor, *target, reaction_form::valet_or_enemy);
        if (valet && (mode == 3 || mode == 4))
            actor->ai().hug_begun = false;
        if (enemy && (mode == 1 || mode == 2)) {
            actor->ai().hug_begun = false;
            context.reaction_pending = true;
        }
    }
}

} // namespace orvane::battle
