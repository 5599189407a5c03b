// Saved floor layout images: a damaged or foreign image is refused, never read past its end,
// and a refused image leaves the floor as it was built.
#include "battle/stratum/floor_holder.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::stratum;
    // The floor the corpus images were saved from: a plain 3 x 2 room, 7 x 7 cells.
    static floor_holder_t holder;
    if (!holder.floor() && !holder.create(nullptr, nullptr, [](ROGUE::CRogueMap& map) { build_raw_layout(map, 3, 2); }))
        std::abort();
    stratum_t& floor = *holder.floor();
    const std::vector<ROGUE::SCell> before = floor.map->cells;
    const bool restored = floor.restore_layout({data, size});
    if (floor.map->cells.size() != 49 || grid_cell_count != 49)
        std::abort();
    if (!restored && std::memcmp(before.data(), floor.map->cells.data(), before.size() * sizeof(ROGUE::SCell)) != 0)
        std::abort();
    for (const ROGUE::SCell& cell : floor.map->cells)
        if (cell.reserved1() != 0 || cell.reserved2() != 0)
            std::abort();
    floor.map->cells = before;
    return 0;
}
