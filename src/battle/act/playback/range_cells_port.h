#pragma once
// The cells of a range as the rules compute them for an acting unit, its facing and a box; the
// effects aimed at a range's cells ask for them. The rules install the computation; without it
// a range has no cells.
#include "battle/presentation/presentation_records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::battle::act {

class user_t;

using range_cells_t = std::function<std::vector<std::array<std::int32_t, 2>>(
    const user_t& user, std::int32_t range_id, std::int32_t facing, const cell_area_t& box)>;

// An empty function puts the default (no cells) back.
void install_range_cells(range_cells_t cells);
std::vector<std::array<std::int32_t, 2>> range_cells(const user_t& user, std::int32_t range_id, std::int32_t facing,
                                                     const cell_area_t& box);

} // namespace orvane::battle::act
