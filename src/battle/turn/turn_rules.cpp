#include "battle/turn/turn_rules.h"

#include "foundation/installed_part.h"

#include <limits>

namespace orvane::battle {

namespace {

port_slot<turn_rules_t>& rules_slot()
{
    static port_slot<turn_rules_t> slot;
    return slot;
}

} // namespace

std::pair<std::int32_t, std::int32_t> turn_rules_t::tracked_path_distances(system_t&, unit::unit_t&, unit::unit_t&)
{
    constexpr std::int32_t none = std::numeric_limits<std::int32_t>::max();
    return {none, none};
}

turn_rules_t& turn_rules()
{
    return rules_slot().get();
}

void install_turn_rules(turn_rules_t* rules)
{
    rules_slot().install(rules);
}

} // namespace orvane::battle
