// 200 actors each running three cells in a 60-frame turn: run commands in the main driver,
// stepped by the core frame by frame, beside a plain loop that puts every actor at the same
// interpolated position each frame.
#include "interface/actor_floor.h"
#include "battle/stratum/grid_world.h"
#include "interface/commands/movement/moves.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace orvane;

namespace {

constexpr int frames = 60;
constexpr double frame_seconds = 1.0 / 60.0;
constexpr double seconds_per_cell = 0.25;
constexpr stratum::cell_pos target_cell{3, 0};

void put_home(test_floor::actor_floor_t& floor, const D3DXVECTOR3& home)
{
    for (auto& [unit, actor] : floor.plain)
        actor->set_position(home);
}

void BM_RunCommands(benchmark::State& state)
{
    test_floor::actor_floor_t floor;
    const D3DXVECTOR3 home = floor.plain.begin()->second->base_position();
    for (auto _ : state) {
        put_home(floor, home);
        for (auto& [unit, actor] : floor.plain)
            floor.facade.main_container()->push(
                std::make_shared<Interface::run_t>(floor.facade.impl_raw, unit, target_cell, seconds_per_cell));
        for (int frame = 0; frame < frames; ++frame)
            floor.mode->advance_frame(nullptr, false, frame_seconds);
        benchmark::DoNotOptimize(floor.plain.begin()->second->base_position());
    }
}

void BM_RunPlainLoop(benchmark::State& state)
{
    test_floor::actor_floor_t floor;
    const D3DXVECTOR3 home = floor.plain.begin()->second->base_position();
    const D3DXVECTOR3 target = stratum::cell_pos_to_world(target_cell);
    const D3DXVECTOR3 way = target - home;
    const double duration = seconds_per_cell * double(D3DXVec3Length(&way) / 5.0f);
    for (auto _ : state) {
        put_home(floor, home);
        double elapsed = 0.0;
        for (int frame = 0; frame < frames; ++frame) {
            elapsed += frame_seconds;
            const float f = float(std::min(elapsed / duration, 1.0));
            for (auto& [unit, actor] : floor.plain)
                actor->set_position(home + way * f);
        }
        benchmark::DoNotOptimize(floor.plain.begin()->second->base_position());
    }
}

} // namespace

BENCHMARK(BM_RunCommands);
BENCHMARK(BM_RunPlainLoop);
