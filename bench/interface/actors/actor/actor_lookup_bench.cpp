// Finding actors by unit id among 200: alternating two ids (the lookup cache's hits) and cycling
// over all 200 (misses that search the table), beside std::map::find on the same ids.
#include "interface/actor_floor.h"

#include <benchmark/benchmark.h>

#include <map>

using namespace orvane;

namespace {

using test_floor::actor_count;
using lookup_floor_t = test_floor::actor_floor_t;

std::int32_t unit_at(std::int64_t step, bool cycling)
{
    return cycling ? std::int32_t(step % actor_count) + 1 : std::int32_t(step % 2) * 100 + 7;
}

void BM_FindActor(benchmark::State& state)
{
    lookup_floor_t floor;
    const bool cycling = state.range(0) != 0;
    std::int64_t step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.facade.impl->actors.find_actor(unit_at(step++, cycling)));
}

void BM_MapFind(benchmark::State& state)
{
    lookup_floor_t floor;
    const bool cycling = state.range(0) != 0;
    std::int64_t step = 0;
    for (auto _ : state) {
        const auto found = floor.plain.find(unit_at(step++, cycling));
        benchmark::DoNotOptimize(found == floor.plain.end() ? nullptr : found->second);
    }
}

} // namespace

// Argument 0: two ids alternating; 1: all 200 in turn.
BENCHMARK(BM_FindActor)->Arg(0)->Arg(1);
BENCHMARK(BM_MapFind)->Arg(0)->Arg(1);
