#pragma once
// The resolver's target set and its choice of the target area: the range computation (or the
// caller's preset targets), the throw rules, and the entry the action aims at.
#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/commands/action_flags.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/logic/ranges/target_entry.h"

#include <memory>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
class object_t;
} // namespace orvane::battle::unit

namespace orvane::battle::logic {

struct target_request_t {
    const info::skillinf_t* basic_row = nullptr;
    const info::skillinf_t* row = nullptr; // the action's row
    bool free_targeting = false;          // set further for the random ranges and an AI's action
    bool ai_action = false;
    action_flags_t flags;
    const std::vector<std::shared_ptr<unit::unit_t>>* preset = nullptr;
};

// The target set of the user's action; a preset list gives one entry over the user's own area.
// Throw rows keep an entry's units only when one of them stands in the entry's box.
std::vector<target_entry_t> compute_target_set(unit::unit_t& user, target_request_t& request);

// The entry the action aims at: the user's own area for no entries; the lone entry without
// units; the entry with most units about the command's target object; else, after the
// companions and foes drop entries without a valid unit, the one nearest the user.
target_entry_t choose_target_area(std::vector<target_entry_t> entries, const unit::unit_t& user,
                                  const std::shared_ptr<unit::object_t>& target_object);

// A throw aims at the units in the box that stand apart from the user (a user on a shelter) or
// on a shelter themselves (a user elsewhere); when none does, every unit stays.
void narrow_thrown_targets(target_entry_t& target, const unit::unit_t& user, bool user_on_shelter);

} // namespace orvane::battle::logic
