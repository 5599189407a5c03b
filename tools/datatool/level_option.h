#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orvane::tools {

// Takes "--level N" (a zlib level, -1 to 9) out of the arguments; `level` keeps its value
// when the option is absent. False when the option is there but its value is not a level.
bool take_level_option(std::vector<std::string_view>& args, int& level);

} // namespace orvane::tools
