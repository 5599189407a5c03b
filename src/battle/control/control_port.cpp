#include "battle/control/control_port.h"

namespace orvane::battle {

namespace {

control_port_t default_port;
control_port_t* installed = nullptr;

} // namespace

control_port_t& control_port()
{
    return installed ? *installed : default_port;
}

void install_control_port(control_port_t* port)
{
    installed = port;
}

} // namespace orvane::battle
