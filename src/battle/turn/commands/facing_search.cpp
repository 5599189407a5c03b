#include "battle/turn/commands/facing_search.h"

#include "battle/turn/step/turn_rules.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t self_target_bit = 0x10; // byte 84: a row that may aim at its user

std::int32_t turned(std::int32_t facing, std::int32_t eighths)
{
    return ((facing + eighths) % 8 + 8) % 8;
}

} // namespace

facing_choice_t find_facing(unit::unit_t& actor, unit::unit_t& target, const info::skillinf_t* row, bool force)
{
    const std::int32_t facing = actor.dir;
    turn_rules_t& rules = turn_rules();
    if (!actor.is_alive() || !target.is_alive() || !row || (!force && actor.is_durable_inert())
        || (!force && !rules.can_use_skill(actor, *row)))
        return {nullptr, facing};
    if (((row->flags[84 - 80] & self_target_bit) && &actor == &target)
        || rules.skill_reaches(actor, target, *row, facing))
        return {row, facing};
    if (actor.sight_radius().unlimited)
        return {nullptr, facing};
    for (std::int32_t step = 1; step <= 3; ++step)
        for (const std::int32_t candidate : {turned(facing, step), turned(facing, -step)})
            if (rules.skill_reaches(actor, target, *row, candidate))
                return {row, candidate};
    return {nullptr, facing};
}

} // namespace orvane::battle::logic
