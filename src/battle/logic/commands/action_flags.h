#pragma once
// The two per-turn flags a unit has before it acts.
#include "battle/logic/commands/turn_command.h"

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

struct action_flags_t {
    bool first = false;  // passive kind 132
    bool second = false; // passive kind 26 (confusion), by a draw under btConfig 31
};

// Whether the command uses an item: it was made for one (even one that is gone since) or holds a
// copy of one.
bool uses_item(const turn_command_t& command);

// A player unit has them only for a skill command without an item whose row asks for them
// (byte 0x54 bit 7 or byte 0x50 bit 6). The second flag's draw comes from the dungeon run's
// action stream, and only for a chance strictly between 0 and 1.
action_flags_t random_action_flags(const unit::unit_t& unit, const turn_command_t& command);

} // namespace orvane::battle::logic
