#pragma once
// The memory save (save file 980): the script variables that outlive a game, such as what the
// player has cleared, kept as one "SCR " block across games and runs.
#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::adv {

// Copies the values stored in the memory save into the script variables; nothing when the file
// is missing or damaged.
void load_global_script_values();

// Lends the memory save's block to `update` and writes the file back when it answers true. The
// block holds every memory variable name: names registered since the file was written join it
// with the value 0, and a missing or damaged file starts from such a block.
void update_memory_variables(const std::function<bool(std::vector<std::uint8_t>& block)>& update);

} // namespace orvane::adv
