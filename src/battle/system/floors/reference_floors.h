#pragma once
// The floors whose rows a floor takes its items, traps and stops, and rewards from: the
// difficulty names a floor offset per floor family (and for items per floor number), and the
// row at that offset is looked up once per floor.
#include "data/record/record_sections.h"

#include <cstdint>

namespace orvane::info {
struct floorinf_t;
}

namespace orvane::battle {

class system_t;

const info::floorinf_t* item_reference_floor(system_t& system);
// Used for traps and for stops.
const info::floorinf_t* trap_reference_floor(system_t& system);
const info::floorinf_t* reward_reference_floor(system_t& system);
// Youriki drops take their chances from it.
const info::floorinf_t* bonus_reference_floor(system_t& system);

// The summon key: valets not removed, each family of valets that share one (id / 10 * 10)
// counted once.
std::int32_t count_summon_valets(const data::valet_map_t& valets);

} // namespace orvane::battle
