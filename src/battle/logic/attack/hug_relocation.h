#pragma once
// Bringing the unit a holder holds in a hug back onto the holder's footprint after the holder
// moved or the hug began, and recording that move in the order of the skill use.
#include "battle/stratum/grid.h"

#include <functional>

namespace orvane::battle::act {
class action_t;
class subject_t;
} // namespace orvane::battle::act

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Called with the moved unit and its box before the move.
using relocation_callback_t = std::function<void(unit::unit_t& moved, const stratum::cell_box& before)>;

// Moves the unit the holder holds onto the holder's top-left cell, or for a holder wider than
// one cell onto its footprint cell nearest the held unit's place in the hug (rows first, the
// first nearest winning); calls back only when the unit moved.
void relocate_hug_partner(unit::unit_t& holder, const relocation_callback_t& moved);
// The same with `record_relocation` bound to the order and the subject.
void relocate_hug_partner(act::action_t& order, act::subject_t& subject, unit::unit_t& holder);
// The same for a holder that moved on its own, outside any target's visit.
void relocate_hug_partner(act::action_t& order, unit::unit_t& holder);
// The order's subjects of the moved unit (and its own user view, when that is the unit) take its
// new box; when none does, the order's relocation map gets or updates the unit's entry. The unit
// is noted as relocated in every case.
void record_relocation(act::action_t& order, unit::unit_t& moved, const stratum::cell_box& before);
void record_relocation(act::action_t& order, act::subject_t& subject, unit::unit_t& moved,
                       const stratum::cell_box& before);

} // namespace orvane::battle::logic
