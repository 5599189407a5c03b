#include "battle/presentation/presentation.h"

#include "foundation/installed_part.h"

namespace orvane::battle {

namespace {

port_slot<presentation_port_t>& presentation_slot()
{
    static port_slot<presentation_port_t> slot;
    return slot;
}

} // namespace

presentation_port_t& presentation_port()
{
    return presentation_slot().get();
}

void install_presentation_port(presentation_port_t* port)
{
    presentation_slot().install(port);
}

} // namespace orvane::battle
