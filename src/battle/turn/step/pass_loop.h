#pragma once
// The passes of a turn step: a fixed table of entries, each run until a sweep of its units
// changes nothing.
#include "battle/turn/step/unit_activation.h"

#include <array>
#include <span>

namespace orvane::battle {

// Side modes: 0 the player proxy, 1 and 2 the companions' first and extra phase, 3 and 4 the
// enemies'. Step kind 4 opens an extra cycle of the side; 1 to 3 are ordinary passes whose kind
// the AI reads; 0 is the companions' follow pass.
struct pass_entry_t {
    std::int32_t kind;
    std::int32_t mode;
};

inline constexpr std::array<pass_entry_t, 12> full_pass_table{{
    {1, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {4, 4}, {1, 4}, {2, 4},
}};
inline constexpr std::array<pass_entry_t, 1> follow_pass_table{{{0, 1}}};

enum class pass_loop_end {
    completed, // the cursor passed the end of the table, or no side opened an extra cycle
    floor_ended,
    aborted, // the player was displaced onto a trap
};

pass_loop_end run_pass_loop(pass_context_t& context, std::span<const pass_entry_t> table, bool skip_command,
                            bool world_stopped);

} // namespace orvane::battle
