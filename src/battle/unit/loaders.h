#pragma once
// Floor objects made again from their saved records, each in one allocation with its weak self
// set (make_shared).
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"

#include <memory>

namespace orvane::battle::unit {

// By "type": bit 0 the player, another party bit a valet, otherwise an enemy. Null (with one
// log line) only when the object cannot be made at all.
std::shared_ptr<unit_t> load_unit(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                  const ovd::value_t& tree);
// By the race's kind: items, traps, or a plain floor object; null for a unit row.
std::shared_ptr<lower_t> load_lower(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                    const ovd::value_t& tree);

} // namespace orvane::battle::unit
