#pragma once
// The floor scripts' placement of one new thing: a unit or floor object of any unit-table id,
// or a copy of the selected item. Positions are script coordinates (cells shifted by the floor
// margin of 2); an unset coordinate leaves the position to the placement rules.
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::battle {

// Script coordinates to cells and one cell coordinate back; unset stays unset.
stratum::cell_pos script_to_cell(std::int32_t x, std::int32_t y);
std::int32_t cell_to_script(std::int32_t coordinate);

// On the live battle; 0 (nothing made) without one, for an id without a row, kinds 0 and 2,
// or when no place is found. Units: `options` bit 0 elite, bit 1 mutant; floor objects:
// `options` is the charges value. Answers the new object's id.
std::int32_t add_any_unit(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t direction,
                          std::int32_t level, std::int32_t options);

// A copy of the selected item on the floor of the live battle; the selection stays as it is.
bool add_select_item(std::int32_t x, std::int32_t y);

} // namespace orvane::battle
