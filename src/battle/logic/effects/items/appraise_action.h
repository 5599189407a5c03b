#pragma once
// The appraisal (kind 36): the party's unidentified items become known, all of them, or one
// drawn at random with the row's chance.
#include "battle/logic/actions/action.h"

namespace orvane::battle::logic {

// Row: real 0, NaN to appraise every item, else the chance of appraising one.
class appraise_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    bool appraise_all(act::subject_t& subject, unit_state_t& target);
    bool appraise_one(act::subject_t& subject, unit_state_t& target);
    void make_known(data::item_t& item);
};

} // namespace orvane::battle::logic
