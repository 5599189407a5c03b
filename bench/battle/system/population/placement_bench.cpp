// The room-cell candidates of a placement with a margin of 3 around the player on a default
// generated floor, against a plain copy, sort and shuffle of the same floor's walkable cell
// indices in the same run: the ratio is the cost of the exclusions, the margin and the
// occupied-first partition over the bare list work.
#include "battle/layout/rogue_map.h"
#include "battle/stratum/floor_holder.h"
#include "battle/system/population/placement.h"
#include "foundation/runtime/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using orvane::stratum::cell_box;
using orvane::stratum::grid_no;

void lay_out_default(ROGUE::CRogueMap& map, std::uint32_t seed)
{
    orvane::program_random() = {seed, 0x85A308D3u, 0x13198A2Eu, 0x03707344u};
    map.SplitRect(9, 9, 5, 5, 1, 1, 2, 2);
    map.SetPass();
    map.SetTip(10, 10, 13, 13, 6, 6);
}

orvane::stratum::floor_holder_t& default_floor()
{
    static orvane::stratum::floor_holder_t holder;
    if (!holder.floor())
        holder.create(nullptr, nullptr, [](ROGUE::CRogueMap& map) { lay_out_default(map, 7); });
    return holder;
}

// The player in the middle of the first room and a unit in every room's corner.
std::vector<cell_box> unit_areas(const orvane::stratum::stratum_t& floor)
{
    std::vector<cell_box> areas;
    const cell_box& first = floor.room_boxes.front();
    const std::int32_t x = first.x0 + (first.x1 - first.x0) / 2;
    const std::int32_t y = first.y0 + (first.y1 - first.y0) / 2;
    areas.push_back({x, y, x + 1, y + 1});
    for (const cell_box& room : floor.room_boxes)
        areas.push_back({room.x0, room.y0, room.x0 + 1, room.y0 + 1});
    return areas;
}

void room_candidates(benchmark::State& state)
{
    const orvane::stratum::stratum_t& floor = *default_floor().floor();
    const std::vector<cell_box> areas = unit_areas(floor);
    orvane::battle::candidate_options_t options;
    options.radius = 3;
    options.rooms_only = true;
    const orvane::battle::candidate_units_t units{areas.front(), areas};
    orvane::battle::battle_generator_t locate(orvane::Xorshift::xorshift_t<64>::default_seed);
    std::size_t count = 0;
    for (auto _ : state) {
        std::vector<grid_no> cells = orvane::battle::candidate_cells(floor.view(), options, units, locate);
        count = cells.size();
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["cells"] = double(count);
}

void plain_walkable_shuffle(benchmark::State& state)
{
    const orvane::stratum::stratum_t& floor = *default_floor().floor();
    orvane::battle::battle_generator_t locate(orvane::Xorshift::xorshift_t<64>::default_seed);
    for (auto _ : state) {
        std::vector<grid_no> cells;
        cells.reserve(floor.map->cells.size());
        for (std::size_t i = 0; i < floor.map->cells.size(); ++i)
            if (floor.map->cells[i].walkable())
                cells.push_back(grid_no(i));
        std::sort(cells.begin(), cells.end());
        orvane::battle::battle_generator_t copy = locate;
        orvane::shuffle_forward(copy, std::span(cells));
        benchmark::DoNotOptimize(cells.data());
    }
}

} // namespace

BENCHMARK(room_candidates);
BENCHMARK(plain_walkable_shuffle);
