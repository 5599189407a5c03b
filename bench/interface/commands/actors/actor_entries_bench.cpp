// 100,000 one-shot actor commands (footer HP and 8-way turns) over 60 actors, made by the facade's
// entries and driven to idle in the main driver, beside the same changes made by calling the
// actors directly; the ratio of the two is the cost of going through commands.
#include "interface/actor_floor.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/movement/moves.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace orvane;

namespace {

constexpr std::int32_t actors_used = 60;
constexpr int commands_per_run = 100000;

template <class Function>
double milliseconds(Function&& function)
{
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void through_commands(test_floor::actor_floor_t& floor)
{
    for (int i = 0; i < commands_per_run; i += 2) {
        const std::int32_t unit = 1 + (i / 2) % actors_used;
        floor.facade.main_container()->push(floor.facade.footer_hp(unit, double(i % 100), 100.0, 0));
        floor.facade.main_container()->push(floor.facade.set_direction(unit, (i / 2) % 8, false, false));
    }
    benchmark::DoNotOptimize(floor.facade.playback_idle());
}

void direct_calls(test_floor::actor_floor_t& floor)
{
    for (int i = 0; i < commands_per_run; i += 2) {
        Interface::actor_t& actor = *floor.plain[1 + (i / 2) % actors_used];
        actor.set_footer_hp(double(i % 100), 100.0, 0);
        Interface::face_direction(actor, (i / 2) % 8);
    }
    benchmark::DoNotOptimize(floor.plain[1]->facing);
}

void BM_FooterAndTurnCommandsAgainstDirectCalls(benchmark::State& state)
{
    test_floor::actor_floor_t floor;
    through_commands(floor);
    direct_calls(floor);
    double commands = 0, direct = 0;
    for (auto _ : state) {
        commands += milliseconds([&] { through_commands(floor); });
        direct += milliseconds([&] { direct_calls(floor); });
    }
    const double runs = double(state.iterations());
    state.counters["commands_ms_per_run"] = commands / runs;
    state.counters["direct_ms_per_run"] = direct / runs;
    state.counters["ratio"] = direct > 0 ? commands / direct : 0.0;
}
BENCHMARK(BM_FooterAndTurnCommandsAgainstDirectCalls)->Unit(benchmark::kMillisecond);

} // namespace
