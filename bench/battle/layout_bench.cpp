// Generating a floor with the built-in parameters from a seed, against filling a cell grid of
// the same size with a plain loop (rock, then the room and corridor cells the floor ends with)
// in the same run: the ratio is the cost of the generator's searches and draws over the bare
// writing of its cells.
#include "battle/layout/rogue_map.h"
#include "foundation/random.h"

#include <benchmark/benchmark.h>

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

void plain_cell_fill(benchmark::State& state)
{
    // The same grid and the same final cells, written by a loop.
    ROGUE::CRogueMap reference;
    lay_out_default(reference, 1);
    const std::vector<ROGUE::Cell> final_cells = reference.cells;
    for (auto _ : state) {
        std::vector<ROGUE::Cell> cells(final_cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!final_cells[i].is_rock())
                cells[i] = final_cells[i];
        benchmark::DoNotOptimize(cells.data());
    }
}

} // namespace

BENCHMARK(generated_floor);
BENCHMARK(plain_cell_fill);
