#include "battle/logic/commands/rules_port.h"

#include "data/tables/row_layouts.h"
#include "foundation/types/installed_part.h"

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

placement_request_t placement_request(system_t& system, const info::unitinf_t& row, bool keep_off_exits)
{
    return {&system, row.id, row.kind, row.size, keep_off_exits};
}

} // namespace orvane::battle::logic
