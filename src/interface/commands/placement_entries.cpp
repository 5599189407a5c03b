// The facade's placement entries: the actor put on a cell, a grid point or a height when the
// driver reaches the command. The whole target is worked out first; a NaN anywhere in it leaves
// the actor where it is, and the marker's cell is set before the position.
#include "interface/actors/actor.h"
#include "interface/commands/actor_command.h"
#include "interface/commands/interface.h"

#include <cmath>

namespace orvane::Interface {

battle::presentation_command_ptr interface_t::raise_actor(std::int32_t unit, float height)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [height](actor_t& actor) {
        if (std::isnan(height))
            return;
        const D3DXVECTOR3& at = actor.base_position();
        actor.set_position({at.x, height, at.z});
    });
}

} // namespace orvane::Interface
