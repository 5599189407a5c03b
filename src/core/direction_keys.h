#pragma once
// Direction-key overrides: input nodes register the keys they bind to directions; the newest
// registration is in force, none means the arrow keys and the numeric pad.
#include <cstdint>
#include <utility>
#include <vector>

namespace orvane::input_info {

// Four DirectInput key codes: left, up, right, down for the cardinal registry; up-left,
// up-right, down-right, down-left for the diagonal one.
using direction_key_table_t = std::uint8_t[4];
using direction_key_registry_t = std::vector<std::pair<std::uint32_t, const direction_key_table_t*>>;

direction_key_registry_t& cardinal_direction_keys();
direction_key_registry_t& diagonal_direction_keys();

// Appends the table under the next handle (last + 1, or 1) and answers the handle.
std::uint32_t add_direction_keys(direction_key_registry_t& registry, const direction_key_table_t* table);
// False when no entry has the handle.
bool remove_direction_keys(direction_key_registry_t& registry, std::uint32_t handle);
// The table in force, or null.
const direction_key_table_t* direction_keys_in_force(const direction_key_registry_t& registry);

} // namespace orvane::input_info
