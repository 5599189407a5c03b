#pragma once
// What the resolver asks of rules that live elsewhere: the command entry's equipment check after
// an action and its break roll of a thrown item.
// Their owners install them; an empty member answers 0 (no check, nothing breaks) or does
// nothing.
#include "battle/logic/actions/action.h"
#include "battle/logic/commands/turn_command.h"

#include <cstdint>
#include <functional>

namespace orvane::battle::act {
class action_t;
}

namespace orvane::battle::logic {

struct resolver_seams_t {
    // 0 or 1: the equipment check after an action, told the user's and the targets' snapshots.
    std::function<std::int32_t(act::action_t& order, const turn_command_t& command, unit_state_t& user,
                               unit_states_t& targets)>
        item_use_hook;
    // How many of `count` items break (0..count).
    std::function<std::int32_t(std::int32_t count)> break_count;
};

resolver_seams_t& resolver_seams();

} // namespace orvane::battle::logic
