#pragma once
// Whether the floor's battle has its result: from then on no unit acts or pays its upkeep.
#include "data/record/run_records.h"

namespace orvane::battle {

inline bool floor_ended()
{
    return data::unpack_latest_result().kind != -1;
}

} // namespace orvane::battle
