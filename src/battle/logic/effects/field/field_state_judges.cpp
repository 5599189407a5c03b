#include "battle/logic/effects/field/field_state_actions.h"

#include "battle/logic/commands/victim_sides.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

// A foe user that sees the whole floor, or stands beside a plain candidate.
bool judge_field_reach(const unit::unit_t& user, const unit::unit_t& candidate)
{
    if (ally_bits(user) != 0 || candidate.is_inert() || hostile_bits(candidate) != 0)
        return false;
    return (hostile_bits(user) & 0x02) || stratum::is_adjacent(user.area, candidate.area);
}

// Both on a shelter or both off one, so that the state reaches the candidate as it reaches the user.
std::int32_t judge_starting(bool running, const unit::unit_t& user, const unit::unit_t& candidate)
{
    if (running)
        return 2;
    if (box_on_shelter(*user.system, user.area) != box_on_shelter(*user.system, candidate.area))
        return 2;
    return judge_field_reach(user, candidate) ? 0 : 2;
}

std::int32_t judge_ending(bool running, const unit::unit_t& user)
{
    return ally_bits(user) != 0 && running ? 0 : 2;
}

std::int32_t judge_counted(bool running, const unit::unit_t& user, const unit::unit_t& candidate)
{
    return !running && judge_field_reach(user, candidate) ? 0 : 2;
}

const world_state_t& world_of(const unit::unit_t& unit)
{
    return unit.system->world;
}

} // namespace

std::int32_t judge_alert(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t&)
{
    return judge_starting(world_of(user).alert != nullptr, user, candidate);
}

std::int32_t judge_anacoustic(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t&)
{
    return judge_starting(world_of(user).anacoustic != nullptr, user, candidate);
}

std::int32_t judge_dealert(const unit::unit_t& user, const unit::unit_t&, const info::skillinf_t&)
{
    return judge_ending(world_of(user).alert != nullptr, user);
}

std::int32_t judge_deanacoustic(const unit::unit_t& user, const unit::unit_t&, const info::skillinf_t&)
{
    return judge_ending(world_of(user).anacoustic != nullptr, user);
}

std::int32_t judge_loss(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t&)
{
    return judge_counted(world_of(user).loss != nullptr, user, candidate);
}

std::int32_t judge_poison_rain(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t&)
{
    return judge_counted(world_of(user).poison_rain != nullptr, user, candidate);
}

} // namespace orvane::battle::logic
