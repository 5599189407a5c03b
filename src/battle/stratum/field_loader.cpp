#include "battle/stratum/field_loader.h"

#include "foundation/types/installed_part.h"

namespace orvane::stratum {

namespace {

port_slot<field_loader_port_t>& field_loader_slot()
{
    static port_slot<field_loader_port_t> slot;
    return slot;
}

} // namespace

field_loader_port_t& field_loader_port()
{
    return field_loader_slot().get();
}

void install_field_loader_port(field_loader_port_t* port)
{
    field_loader_slot().install(port);
}

} // namespace orvane::stratum
