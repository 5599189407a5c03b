#include "battle/logic/choices/action_selection.h"

#include "battle/logic/choices/ai_skill_choice.h"
#include "battle/logic/choices/warpable.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"

namespace orvane::battle::logic {
namespace {

constexpr std::uint32_t bogey_blocking_family = 0x14; // the top byte of a command's id

// The unit the battle follows: the unit put at the head of the line, else the player.
std::shared_ptr<unit::unit_t> followed_unit(system_t& system)
{
    if (std::shared_ptr<unit::unit_t> lead = system.lead_override.lock())
        return lead;
    return get_player_unit(system);
}

bool follows_the_player(unit::unit_t& unit)
{
    if (!unit.system)
        return false;
    const std::shared_ptr<unit::unit_t> followed = followed_unit(*unit.system);
    return followed && followed->is_alive() && (followed->side_flags & unit::side_player);
}

} // namespace

std::int32_t select_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                           unit::unit_t* acting, const selection_pass_t& pass)
{
    if (unit.system)
        ++unit.system->ai_call_count;
    if (dynamic_cast<unit::enemy_unit_t*>(&unit))
        return select_enemy_action(orders, turn_record, unit, acting, pass);
    if (dynamic_cast<unit::valet_unit_t*>(&unit))
        return select_valet_action(orders, turn_record, unit, acting, pass);
    if (dynamic_cast<unit::bogey_unit_t*>(&unit))
        return select_bogey_action(orders, turn_record, unit, acting, pass);
    return 0;
}

std::int32_t select_bogey_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                                 unit::unit_t* acting, const selection_pass_t& pass)
{
    if (!pass.may_use_skills || unit.check_controller_mark() < 0 || !follows_the_player(unit))
        return 0;
    if (turn_record && (std::uint32_t(turn_record->id) >> 24) == bogey_blocking_family)
        return 0;
    const bool blind = unit.sight_radius().unlimited;
    ai_t& ai = unit.ai();
    if ((pass.pass_kind == 2 && ai.turn_hold_3) || pass.allowance == 3 || pass.allowance < 1
        || unit.system->world.sacrifice_state != 0 || !can_use_skills(unit))
        return 0;
    warpable_t locator;
    const std::int32_t result = try_skill_action(orders, turn_record, unit, acting, pass.pass_kind, locator, blind, 2);
    if (result != 0)
        std::tie(ai.capture_mark_1, ai.capture_mark_2) = capture_stamps();
    return result;
}

} // namespace orvane::battle::logic
