#pragma once
// The battle's cell areas as the floor grid's boxes.
#include "battle/presentation/presentation_records.h"
#include "battle/stratum/grid.h"

namespace orvane::Interface {

inline stratum::cell_box box_of(const battle::cell_area_t& area)
{
    return {area[0], area[1], area[2], area[3]};
}

} // namespace orvane::Interface
