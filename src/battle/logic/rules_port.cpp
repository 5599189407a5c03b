#include "battle/logic/rules_port.h"

#include "foundation/installed_part.h"

namespace orvane::battle::logic {

namespace {

port_slot<rules_port_t>& rules_slot()
{
    static port_slot<rules_port_t> slot;
    return slot;
}

} // namespace

rules_port_t& rules_port()
{
    return rules_slot().get();
}

void install_rules_port(rules_port_t* port)
{
    rules_slot().install(port);
}

} // namespace orvane::battle::logic
