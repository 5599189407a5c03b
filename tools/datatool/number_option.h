#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::tools {

// Takes "<name> N" out of the arguments, N a whole number from `lowest` to `highest`; `value`
// keeps its value when the option is absent. False when the option is there but its value is
// not such a number.
bool take_number_option(std::vector<std::string_view>& args, std::string_view name, std::int64_t& value,
                        std::int64_t lowest, std::int64_t highest);

// "--level N", a zlib level from -1 to 9.
bool take_level_option(std::vector<std::string_view>& args, int& level);

} // namespace orvane::tools
