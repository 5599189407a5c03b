#include "battle/control/control_port.h"

#include "battle/control/main.h"

namespace orvane::battle {

namespace {

control_port_t default_port;
control_port_t* installed = nullptr;

} // namespace

void control_port_t::step_follow_up(main_t& controller, const inputter::state_t& /*input*/)
{
    controller.step_follow_up();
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
