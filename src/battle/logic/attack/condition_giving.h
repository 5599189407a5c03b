#pragma once
// How a condition is given to a unit once it landed: its turns from the table or the row,
// stacking and cancellation, what the run record and the snapshots remember, and the message
// with its voice event.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle::logic {

// Turns that ask for the condition table's bounds.
inline constexpr std::int32_t table_turns = info::unset_int;
inline constexpr std::int32_t unlimited_turns = 0x7FFFFFFF;

// The turns the condition lasts on the unit given by `giver`: the table's bounds for strength
// column `column` and the unit's class when `turns` is `table_turns` (a draw from the turn stream
// between unequal bounds), then the bonus and the side adjustment unless the turns are fixed.
// Empty when the row's bounds are in the wrong order.
std::optional<std::int32_t> condition_turns(const unit::unit_t& unit, const unit::unit_t& giver,
                                            const info::conditioninf_t& condition, std::int32_t column,
                                            std::int32_t turns, std::int32_t bonus);

struct condition_grant_t {
    bool added = false;
    std::int32_t facing = -1; // for the giver; -1 none
    // Nothing was given nor may be told: the row's turn bounds are in the wrong order, or the
    // giver of a hold is in a hug already.
    bool refused = false;
};
// Adds the condition with its cancellations and the giver record of the run; the hold (condition
// 7) newly taken begins a hug in which the giver holds the unit.
condition_grant_t add_condition_to_unit(unit::unit_t& unit, unit::unit_t& giver,
                                        const info::conditioninf_t& condition, std::int32_t column,
                                        std::int32_t turns, std::int32_t bonus);

struct give_result_t {
    bool done = false;
    bool added = false;
};
// Gives the condition to the target of the action and announces it; not done when refused.
give_result_t give_condition(action_t& action, act::subject_t& subject, unit_state_t& target,
                             const info::conditioninf_t& condition, std::int32_t column = 0,
                             std::int32_t turns = table_turns, std::int32_t bonus = 0);

// The message and voice event of the condition on the subject's unit (`had` before the change),
// the unit's condition log and, for a newly confused unit, a random facing.
void announce_condition_change(action_t& action, act::subject_t& subject, unit_state_t& target,
                               const info::conditioninf_t& condition, bool had,
                               const std::vector<std::int32_t>& values_before);
// The battle text of a condition's message (one more for a new condition); 0 for none.
std::int32_t condition_text_base(std::int32_t condition_id);
// The message of the condition on a unit that `had` it already or gains it; 0 for none.
std::int32_t condition_message_text(std::int32_t condition_id, bool had);

// The condition log of a unit (values before and after; `kind` as the caller gives it). Until the
// outcome code installs its log, nothing is logged.
using condition_log_t = std::function<void(act::action_t& order, unit::unit_t& unit,
                                           const std::vector<std::int32_t>& before,
                                           const std::vector<std::int32_t>& after, std::int32_t kind)>;
void install_condition_log(condition_log_t log);
void log_condition_changes(act::action_t& order, unit::unit_t& unit, const std::vector<std::int32_t>& before,
                           const std::vector<std::int32_t>& after, std::int32_t kind);

// Units whose place or look changed outside a move (a hug partner brought along, a confusion
// gained or lost), in the order noted; the turn flow reads and empties it.
std::vector<std::shared_ptr<unit::unit_t>>& relocated_units();
void note_relocated_unit(const std::shared_ptr<unit::unit_t>& unit);

} // namespace orvane::battle::logic
