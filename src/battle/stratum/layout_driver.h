#pragma once
// How a floor's layout is made: generated from the room table's row for a floor key, or a
// plain single room. A layout depends only on the run seeds, the mode and the key.
#include "battle/layout/rogue_map.h"
#include "battle/stratum/room_table.h"
#include "foundation/runtime/random.h"

#include <functional>

namespace orvane::stratum {

// Fills a new map, or throws std::domain_error("rouge map error.").
using layout_function_t = std::function<void(ROGUE::CRogueMap&)>;

// The generator parameters when no room row applies (and the plain room's 21 x 15).
roominf_t default_room_params();
// Rows whose generator steps could divide by zero or never end are not used.
bool room_params_usable(const roominf_t& row);

// lo + a uniform draw below hi - lo + 1 from the state; the full 32-bit range takes one draw.
std::int32_t random_in_range_inclusive(Xorshift::xorshift128_t& state, std::int32_t lo, std::int32_t hi);

// The generated layout: the room row and the room count come from a copy of the seeds, then
// the program-wide generator is set to the seeds and runs the three generator steps.
void CreateRogueMap(ROGUE::CRogueMap& map, std::uint32_t key, const Xorshift::xorshift128_t& seeds);
// One room of a x b cells inside a rock margin of 2 cells (3 at the bottom).
void build_raw_layout(ROGUE::CRogueMap& map, std::int32_t a, std::int32_t b);

struct floor_size_t {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The layout function of a mode: 0 generated (size 0 x 0); 1 the row's plain size; 2 a plain
// size drawn from btConfig entries 80-83; others 21 x 15. The seeds are read, never advanced;
// the function keeps a reference to them.
layout_function_t choose_floor_layout(const Xorshift::xorshift128_t& seeds, std::int32_t mode, std::uint32_t key,
                                      floor_size_t* size_out);

} // namespace orvane::stratum
