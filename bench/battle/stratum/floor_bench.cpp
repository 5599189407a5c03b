// Generating a floor with the built-in parameters from a seed, against filling a cell grid of
// the same size with a plain loop (rock, then the room and corridor cells the floor ends with)
// in the same run: the ratio is the cost of the generator's searches and draws over the bare
// writing of its cells.
// Growth: floors on square block grids of 3 to 14 blocks a side (rooms of one or two blocks, up
// to a third of the blocks), each against the plain fill of its own final cells: the ratio per
// size shows how the layout's cost grows with the cells.
// Routes on such a floor: find_route between walkable cells, against a plain breadth-first
// search over the same floor's walkable cells.
#include "battle/layout/rogue_map.h"
#include "battle/stratum/floor_holder.h"
#include "foundation/runtime/random.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

namespace {

void lay_out_default(ROGUE::CRogueMap& map, std::uint32_t seed)
{
    orvane::program_random() = {seed, 0x85A308D3u, 0x13198A2Eu, 0x03707344u};
    map.SplitRect(9, 9, 5, 5, 1, 1, 2, 2);
    map.SetPass();
    map.SetTip(10, 10, 13, 13, 6, 6);
}

void generated_floor(benchmark::State& state)
{
    std::uint32_t seed = 1;
    for (auto _ : state) {
        ROGUE::CRogueMap map;
        lay_out_default(map, seed++);
        benchmark::DoNotOptimize(map.cells.data());
    }
}

// The same grid and the same final cells as a generated floor, written by a loop.
void fill_cells_like(benchmark::State& state, const std::vector<ROGUE::Cell>& final_cells)
{
    for (auto _ : state) {
        std::vector<ROGUE::Cell> cells(final_cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!final_cells[i].is_rock())
                cells[i] = final_cells[i];
        benchmark::DoNotOptimize(cells.data());
    }
}

void plain_cell_fill(benchmark::State& state)
{
    ROGUE::CRogueMap reference;
    lay_out_default(reference, 1);
    fill_cells_like(state, reference.cells);
}

void lay_out_square(ROGUE::CRogueMap& map, std::uint32_t seed, std::int32_t blocks_a_side)
{
    orvane::program_random() = {seed, 0x85A308D3u, 0x13198A2Eu, 0x03707344u};
    map.SplitRect(1, blocks_a_side * blocks_a_side / 3, blocks_a_side, blocks_a_side, 1, 1, 2, 2);
    map.SetPass();
    map.SetTip(10, 10, 13, 13, 6, 6);
}

void generated_square_floor(benchmark::State& state)
{
    const auto side = std::int32_t(state.range(0));
    std::uint32_t seed = 1;
    std::size_t cells = 0;
    for (auto _ : state) {
        ROGUE::CRogueMap map;
        lay_out_square(map, seed++, side);
        cells += map.cells.size();
        benchmark::DoNotOptimize(map.cells.data());
    }
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kAvgIterations);
}

void plain_square_fill(benchmark::State& state)
{
    ROGUE::CRogueMap reference;
    lay_out_square(reference, 1, std::int32_t(state.range(0)));
    fill_cells_like(state, reference.cells);
    state.counters["cells"] = double(reference.cells.size());
}

using orvane::stratum::grid_no;

// The same walkable cell pairs for both runs (a fixed linear congruential sequence).
std::vector<std::pair<grid_no, grid_no>> route_pairs(const orvane::stratum::stratum_t& floor)
{
    std::vector<grid_no> walkable;
    for (std::size_t i = 0; i < floor.map->cells.size(); ++i)
        if (floor.map->cells[i].walkable())
            walkable.push_back(grid_no(i));
    std::vector<std::pair<grid_no, grid_no>> pairs;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 64; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const grid_no from = walkable[(seed >> 8) % walkable.size()];
        seed = seed * 1664525u + 1013904223u;
        pairs.emplace_back(from, walkable[(seed >> 8) % walkable.size()]);
    }
    return pairs;
}

orvane::stratum::floor_holder_t& default_floor()
{
    static orvane::stratum::floor_holder_t holder;
    if (!holder.floor())
        holder.create(nullptr, nullptr, [](ROGUE::CRogueMap& map) { lay_out_default(map, 7); });
    return holder;
}

void route_search(benchmark::State& state)
{
    const auto& floor = *default_floor().floor();
    const auto pairs = route_pairs(floor);
    for (auto _ : state)
        for (auto [from, to] : pairs)
            benchmark::DoNotOptimize(floor.find_route(from, to, {}).size());
}

void plain_breadth_first(benchmark::State& state)
{
    const auto& floor = *default_floor().floor();
    const auto pairs = route_pairs(floor);
    const std::int32_t width = floor.map->floor_width;
    const auto& cells = floor.map->cells;
    for (auto _ : state) {
        for (auto [from, to] : pairs) {
            std::vector<grid_no> came_from(cells.size(), -1);
            std::deque<grid_no> pending{from};
            came_from[std::size_t(from)] = from;
            while (!pending.empty() && pending.front() != to) {
                const grid_no at = pending.front();
                pending.pop_front();
                for (grid_no next : {at - width, at + 1, at + width, at - 1})
                    if (next >= 0 && std::size_t(next) < cells.size() && cells[std::size_t(next)].walkable()
                        && came_from[std::size_t(next)] < 0) {
                        came_from[std::size_t(next)] = at;
                        pending.push_back(next);
                    }
            }
            benchmark::DoNotOptimize(came_from[std::size_t(to)]);
        }
    }
}

} // namespace

BENCHMARK(generated_floor);
BENCHMARK(plain_cell_fill);
BENCHMARK(generated_square_floor)->DenseRange(3, 14, 1);
BENCHMARK(plain_square_fill)->DenseRange(3, 14, 1);
BENCHMARK(route_search);
BENCHMARK(plain_breadth_first);
