#include "interface/actors/rows/preload_cache.h"

#include <cfloat>

namespace orvane::Interface {

void preload_cache_t::preload_puppet(std::int32_t row_id)
{
    if (entries.count(row_id) != 0)
        return;
    const actorinf_t* row = find_actorinf(row_id);
    if (!row)
        return;
    std::shared_ptr<puppet::puppet_t> made = create_puppet(scene, *row, false, FLT_MIN, false, false);
    puppet::implement_t& node = *made->node_ptr;
    // Out of sight below the floor, posed once, and fully transparent.
    node.base_position[0] = 0.0f;
    node.base_position[1] = -1000.0f;
    node.base_position[2] = 0.0f;
    made->advance_holder(0.0);
    std::shared_ptr<double> hidden = made->add_shared_value(0.0);
    entries.emplace(row_id, std::make_shared<entry_t>(std::move(made), std::move(hidden)));
}

puppet::puppet_t* preload_cache_t::find(std::int32_t row_id) const
{
    const auto found = entries.find(row_id);
    return found == entries.end() ? nullptr : found->second->first.get();
}

motion_header_t preload_cache_t::kind_motion_header(std::int32_t row_id, const string_t& motion) const
{
    if (puppet::puppet_t* preloaded = find(row_id))
        return motion_header(*preloaded, motion);
    const actorinf_t* row = find_actorinf(row_id);
    if (!row)
        return {};
    const std::shared_ptr<puppet::puppet_t> made = create_puppet(scene, *row, false, FLT_MIN, false, false);
    return motion_header(*made, motion);
}

} // namespace orvane::Interface
