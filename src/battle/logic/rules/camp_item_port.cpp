#include "battle/logic/rules/camp_item_port.h"

#include "foundation/types/installed_part.h"

namespace orvane::battle::logic {

namespace {

port_slot<camp_item_port_t>& camp_item_slot()
{
    static port_slot<camp_item_port_t> slot;
    return slot;
}

} // namespace

camp_item_port_t& camp_item_port()
{
    return camp_item_slot().get();
}

void install_camp_item_port(camp_item_port_t* port)
{
    camp_item_slot().install(port);
}

} // namespace orvane::battle::logic
