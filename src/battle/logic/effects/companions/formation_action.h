#pragma once
// The companions' formation (kind 55): in one step the party's companions take places around
// the player, line up along the player's facing, or go back to where they stood before the last
// formation. The places are planned once before the targets are visited; each companion that is
// a target then takes its place. Companions in a hug never move.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <map>
#include <optional>

namespace orvane::battle::logic {

// Row: the formation range id (the word at 32; 0x220000FB goes back to the recorded places) and
// the line flag (the word at 36).
class repos_valet_t final : public action_t, public has_global_before_compute_t, public has_global_after_compute_t {
public:
    using action_t::action_t;

    struct place_t {
        std::int32_t facing = 0;
        std::int32_t x0 = 0;
        std::int32_t y0 = 0;
    };

    // Plans the places; false without a player or when the range offers no cell.
    bool global_before_compute(unit_states_t& targets) override;
    // A planned companion takes its place and is hit.
    bool run(act::subject_t& subject, unit_state_t& target) override;
    // Every companion's controller is stamped with the turn; the recorded places count as used.
    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;

    // Unit id -> planned place.
    std::map<std::int32_t, place_t> placements;
};

// The places the row's formation would give the companions (unit id -> place, a companion that
// found none keeping its own), or nothing when it cannot be planned; the floor is left as it
// was. `record_positions`: the companions' places before it are kept for a later return.
std::optional<std::map<std::int32_t, repos_valet_t::place_t>> plan_formation(system_t& system,
                                                                              const info::skillinf_t& row,
                                                                              unit::unit_t& player, bool record_positions);

} // namespace orvane::battle::logic
