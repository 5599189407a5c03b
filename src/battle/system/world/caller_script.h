#pragma once
#include <optional>
#include <string>

namespace orvane::battle {

// The path of the script that opened the dungeon: the first entry of the script call stack,
// from the top, whose name (without folder and extension, any case) is neither "battle_test"
// nor "test"; the top entry when all are. None with an empty stack or no script system.
std::optional<std::string> caller_script_name();

} // namespace orvane::battle
