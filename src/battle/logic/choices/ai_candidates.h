#pragma once
// The first half of a computer-controlled unit's skill choice: the candidate skills it may try
// this turn, thinned by its passives, the gates of reach and sight and the draws of its random
// states, in the order it tries them, and the directions it tries them in.
#include "battle/logic/candidates/ai_targets.h"
#include "foundation/runtime/random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::battle::logic {

// The copies of the unit's random states that one choice draws from; the unit's own states do
// not move.
struct choice_streams_t {
    Xorshift::xorshift_t<64> order;  // of `random_2`
    Xorshift::xorshift_t<64> chance; // of `random_3`
};

struct prepared_choice_t {
    std::vector<skill_candidate_t> candidates; // each with its row
    std::int32_t forced = 0;                   // the opening skill, used without a draw
    bool has26 = false;
};

// Steps 1-12: none when a gate ends the choice before any candidate is tried.
std::optional<prepared_choice_t> prepare_candidates(unit::unit_t& unit, unit::unit_t* acting,
                                                    warp_locator_t& locator, choice_streams_t& streams);
// The order the candidates are tried in, the weightless ones and the last used skill thinned.
void order_candidates(unit::unit_t& unit, std::vector<skill_candidate_t>& candidates, std::int32_t candidate_minimum,
                      choice_streams_t& streams);
// The directions each candidate is tried in.
std::vector<std::int32_t> choice_directions(unit::unit_t& unit, warp_locator_t& locator, bool blind,
                                            choice_streams_t& streams);

// Whether some candidate reaches a target it may aim at from where the unit stands.
bool any_target_in_sight(unit::unit_t& unit, const std::vector<skill_candidate_t>& candidates);
// The candidate the fallback pick takes: the first whose row is a basic skill that may be
// chosen; none for none.
std::optional<std::size_t> fallback_pick(const std::vector<skill_candidate_t>& candidates);

} // namespace orvane::battle::logic
