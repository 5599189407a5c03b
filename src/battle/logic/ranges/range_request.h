#pragma once
// What one use of a skill asks of the range table: the request, whether only line cells count,
// and whether its user is being held.
#include "battle/logic/ranges/range_table.h"

namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle::unit {
class unit_t;
struct passive_view_t;
}

namespace orvane::battle::logic {

// A reach id that stands for the user's own range.
inline constexpr std::int32_t own_range_id = 0x22FFFFFF;

// The unit's own request: the range of its basic attack with its kind-86 passives.
range_request_t unit_range_request(const unit::unit_t& unit);
// An explicit request with an id is taken as it is; otherwise the skill's reach (the user's own
// for 0x22FFFFFF), replaced by the first kind-106 passive bound to the skill. `passives` are the
// unit's.
range_request_t make_range_request(const range_request_t& explicit_request, const info::skillinf_t& skill,
                                   const unit::unit_t& unit, const unit::passive_view_t& passives);

// Whether a skill of the unit reaches line cells only: forced by the shape byte, else for every
// skill of a computer-controlled unit that is not a strong foe, unless the target byte says
// otherwise.
bool line_cells_rule(const unit::unit_t& unit, const info::skillinf_t& skill);
cell_selection selection_for(const unit::unit_t& unit, const info::skillinf_t* skill);

// Held by another unit while holding none of its own.
bool is_held(const unit::unit_t& unit);

} // namespace orvane::battle::logic
