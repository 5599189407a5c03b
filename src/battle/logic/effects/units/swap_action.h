#pragma once
// The swap (kind 49): the acting unit exchanges places with the target beside it. Past a target
// wider than one cell the user comes out on the far side and the target shifts one cell toward
// the side the user came from.
#include "battle/logic/actions/action.h"
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::battle::logic {

// Where both units go: the target's and the user's new top-left cells, and whether both are free.
struct swap_cells_t {
    stratum::cell_pos target{};
    stratum::cell_pos user{};
    bool ok = false;
};

// A one-cell user beside (or over) a target that is neither itself nor inert, neither of them
// holding a unit in a hug unless it is itself held.
bool can_swap(const unit::unit_t& user, const unit::unit_t& target);
// Both units are lifted off the floor while the new cells are tested, and put back.
swap_cells_t swap_cells(unit::unit_t& user, unit::unit_t& target);

// Row: the keep-facing flag (the word at 32: 0 the user turns toward the target) and the dash
// flag (the word at 36: the user's move is shown as a dash).
class swap_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// The AI's judgement of a kind-49 row: 0 use, 2 nothing to gain.
std::int32_t judge_swap(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
