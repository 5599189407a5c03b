#pragma once
// How the resolver announces an action in the battle log: the command's own text, or a text the
// skill row's flags choose, with the unit's and the skill's names filled in.
#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/commands/turn_command.h"

#include <cstdint>

namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

struct announcement_t {
    bool silent = false;          // the row asks for no announcement: the text 203 rule applies
    bool throw_pending = false;   // a throw is announced once it has flown
    std::int32_t throw_text = 0;  // the throw row's text
};

// Appends the announcement, when there is one, to the order. `row` is the action's row.
announcement_t announce_action(act::action_t& order, const unit::unit_t& user, const turn_command_t& command,
                               const info::skillinf_t& row);

// Text 203 at the front of the order's suborders: the silent skill reached someone.
void announce_silent_skill(act::action_t& order, const unit::unit_t& user);

} // namespace orvane::battle::logic
