// The facade's entries for the links between actors: bogeys that follow an actor.
#include "interface/actors/links/bogey.h"
#include "interface/commands/presentation/interface.h"

#include <set>

namespace orvane::Interface {

battle::presentation_command_ptr interface_t::take_along(std::vector<std::int32_t> units)
{
    return callback([table = &impl->actors, ordered = std::set<std::int32_t>(units.begin(), units.end())] {
        if (ordered.size() < 2)
            return;
        const std::shared_ptr<actor_t> target = table->find_actor(*ordered.begin());
        if (!target)
            return;
        for (auto unit = std::next(ordered.begin()); unit != ordered.end(); ++unit)
            if (const std::shared_ptr<actor_t> bogey = table->find_actor(*unit))
                target->connect_bogey(bogey);
    });
}

battle::presentation_t::take_along_link_t interface_t::last_take_along() const
{
    const bogey_connection_t last = last_bogey_connection();
    return {last.bogey_row, last.bogey_unit, last.target_unit};
}

} // namespace orvane::Interface
