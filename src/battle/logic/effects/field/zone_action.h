#pragma once
// The zone (kind 35): a floor object of the row's unit-table id put on the acting unit's own
// cell, refused while anything lies there.
#include "battle/logic/actions/action.h"

namespace orvane::battle::logic {

// Row: the unit-table id of the zone (first word). The zone's actor stays hidden until the
// use's discard of its token is played.
class add_zone_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    // Whether the acting unit's box is clear of floor objects; noted per target.
    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    // Names the first object in the acting unit's box, when there is one.
    void report_refusal();
};

} // namespace orvane::battle::logic
