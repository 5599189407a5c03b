#pragma once
// A layout as text: the block dump, a picture of the cells ('#' rock, '.' room, '+' corridor,
// 'x' a blocked floor cell) and the CRC-32 of the layout blob. The data tool prints it and the
// golden layouts hold it.
#include "battle/layout/rogue_map.h"

#include <string>

namespace ROGUE {

std::string floor_report(CRogueMap& map);

} // namespace ROGUE
