#include "battle/control/control_port.h"

#include "battle/control/developer_commands.h"
#include "battle/control/main.h"
#include "battle/logic/choices/skill_choice.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/steps/step_tests.h"

namespace orvane::battle {

namespace {

control_port_t default_port;
control_port_t* installed = nullptr;

} // namespace

std::int32_t control_port_t::step_direction(unit::unit_t& player, std::int32_t direction, float angle)
{
    return logic::choose_step_direction(player, direction, angle);
}

bool control_port_t::can_act_freely(unit::unit_t& player)
{
    return logic::can_act_freely(player);
}

bool control_port_t::can_use_skills(unit::unit_t& player)
{
    return logic::can_use_skills(player);
}

std::int32_t control_port_t::action_block_reason(unit::unit_t& unit)
{
    return logic::action_block_reason(unit);
}

bool control_port_t::can_afford_skill(unit::unit_t& unit, const info::skillinf_t& row)
{
    return logic::can_afford_skill(unit, row);
}

bool control_port_t::skill_usable(unit::unit_t& unit, const info::skillinf_t& row)
{
    return logic::skill_usable(unit, row);
}

void control_port_t::step_follow_up(main_t& controller, const inputter::state_t& /*input*/)
{
    controller.step_follow_up();
}

bool control_port_t::debug_command(main_t& controller, const inputter::state_t& input)
{
    return battle::debug_command(controller, input);
}

control_port_t& control_port()
{
    return installed ? *installed : default_port;
}

void install_control_port(control_port_t* port)
{
    installed = port;
}

} // namespace orvane::battle
