#include "interface/commands/actor_selector.h"

#include "interface/commands/waits.h"

#include <algorithm>

namespace orvane::Interface {

is_actors_t::is_actors_t(std::vector<std::int32_t> units) : unit_ids(std::move(units))
{
    std::sort(unit_ids.begin(), unit_ids.end());
}

bool is_actors_t::operator()(const driver::node_t& node) const
{
    if (node.finished())
        return false;
    return dynamic_cast<const odd_t*>(&node) != nullptr;
}

} // namespace orvane::Interface
