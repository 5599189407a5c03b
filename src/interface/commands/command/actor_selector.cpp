#include "interface/commands/command/actor_selector.h"

#include "interface/commands/command/actor_command.h"
#include "interface/commands/command/waits.h"

#include <algorithm>
#include <cstring>

namespace orvane::Interface {

namespace {

// Finished nodes never; odd waits always; else what the node's units say, if it has any.
template <class OneUnit, class SeveralUnits>
bool selects(const driver::node_t& node, OneUnit one_unit, SeveralUnits several_units)
{
    if (node.finished())
        return false;
    if (dynamic_cast<const odd_t*>(&node))
        return true;
    if (const auto* one = dynamic_cast<const has_actor_t*>(&node))
        return one_unit(one->unit_id);
    if (const auto* several = dynamic_cast<const has_actors_t*>(&node))
        return several_units(several->unit_ids);
    return false;
}

} // namespace

bool is_actor_t::operator()(const driver::node_t& node) const
{
    return selects(
        node, [this](std::int32_t unit) { return unit == unit_id; },
        [this](const std::vector<std::int32_t>& units) {
            return std::binary_search(units.begin(), units.end(), unit_id);
        });
}

is_actors_t::is_actors_t(std::vector<std::int32_t> units) : unit_ids(std::move(units))
{
    std::sort(unit_ids.begin(), unit_ids.end());
}

is_actors_t::is_actors_t(std::int32_t first, std::int32_t second, const void* records, std::size_t count,
                         std::size_t stride)
{
    unit_ids.reserve(count + 2);
    const auto* bytes = static_cast<const unsigned char*>(records);
    for (std::size_t index = 0; bytes && index < count; ++index) {
        std::int32_t unit = 0;
        std::memcpy(&unit, bytes + index * stride, sizeof unit);
        unit_ids.push_back(unit);
    }
    for (const std::int32_t unit : {first, second})
        if (unit != 0)
            unit_ids.push_back(unit);
    std::sort(unit_ids.begin(), unit_ids.end());
}

bool is_actors_t::operator()(const driver::node_t& node) const
{
    const auto listed = [this](std::int32_t unit) { return std::binary_search(unit_ids.begin(), unit_ids.end(), unit); };
    return selects(node, listed, [&listed](const std::vector<std::int32_t>& units) {
        return std::any_of(units.begin(), units.end(), listed);
    });
}

} // namespace orvane::Interface
