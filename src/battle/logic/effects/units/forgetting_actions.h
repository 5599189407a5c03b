#pragma once
// Effects that make someone forget: the party forgets the floor it explored and what detection
// showed it (kind 27), what its items are (29); a computer-controlled unit forgets where it has
// been and where it was going (25).
#include "battle/logic/effects/field/field_state_actions.h"

#include <cstdint>

namespace orvane::battle::logic {

// Acts once on the whole floor; refused on a difficulty where everything stays detected.
class forget_map_t final : public global_bad_t {
public:
    using global_bad_t::global_bad_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the number of items to forget, a (first word, negative: half) or drawn between a and b
// (value 0) when a < b; the scramble flag (value 1) shuffles the inventory first.
class forget_item_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Only computer-controlled units have a memory to lose; any other target is left as it is.
class rev_log_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// The AI's judgement of a kind-29 row: 0 when the candidate is a player-side unit that is not
// inert and the party holds an identified item it could forget, else 2.
std::int32_t judge_forget_item(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
