#pragma once
// Stores one battle option under the settings' "main" key.
#include <cstdint>

namespace orvane::camp {

// Writes the value unless it is the default and none is stored yet; a failed write leaves the
// live setting as it is and logs one line.
void store_option(const char* name, std::uint32_t value, std::uint32_t default_value);

} // namespace orvane::camp
