#include "core/direction_keys.h"

#include <algorithm>

namespace orvane::input_info {

direction_key_registry_t& cardinal_direction_keys()
{
    static direction_key_registry_t registry;
    return registry;
}

direction_key_registry_t& diagonal_direction_keys()
{
    static direction_key_registry_t registry;
    return registry;
}

std::uint32_t add_direction_keys(direction_key_registry_t& registry, const direction_key_table_t* table)
{
    const std::uint32_t handle = registry.empty() ? 1 : registry.back().first + 1;
    registry.emplace_back(handle, table);
    return handle;
}

bool remove_direction_keys(direction_key_registry_t& registry, std::uint32_t handle)
{
    const auto found = std::lower_bound(registry.begin(), registry.end(), handle,
                                        [](const auto& entry, std::uint32_t h) { return entry.first < h; });
    if (found == registry.end() || found->first != handle)
        return false;
    registry.erase(found);
    return true;
}

const direction_key_table_t* direction_keys_in_force(const direction_key_registry_t& registry)
{
    return registry.empty() ? nullptr : registry.back().second;
}

} // namespace orvane::input_info
