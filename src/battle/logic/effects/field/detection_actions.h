#pragma once
// Effects that act on the floor as a whole, once per skill use: detection shows the party what
// lies on the floor (kind 16), jamming takes that away again (67), a retreat asks the battle to
// end (17), and a removal clears floor objects and hides certain targets (19).
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// Row: the detection word (first word), the duration in turns (value 0; the largest int: for
// good) and the floor's sight radius (value 1; unset: unchanged).
class detector_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the detection word (first word) whose bits go.
class jamming_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

class retreat_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the removal word (first word: bit 1 hides targets, bits 3-5 select object kinds 4, 5 and
// 6-11) and the text told afterwards (value 0; 0 none).
class remove_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// The AI's judgement of a kind-16 row: 0 while the row would detect something not detected for
// good yet, else 2.
std::int32_t judge_detector(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
