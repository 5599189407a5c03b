// A generated scene of 1,000 short pages stepped through the scenario process's update with
// skipping on, against running the same script labels straight through the script host (the
// same commands, the same layout, no update around them). One iteration is the whole scene.
#include "adv/scenario/scenario_update.h"
#include "script/script_stack.h"
#include "adv/scene_setup.h"

#include <benchmark/benchmark.h>

namespace {

using bench_scene::scene_pages;
using bench_scene::scene_setup;

void pages_through_the_update(benchmark::State& state)
{
    scene_setup setup;
    for (auto _ : state) {
        scene_setup::enter();
        int frames = 0;
        while (!scene_setup::scene_done() && ++frames < 100 * scene_pages)
            orvane::adv::ScenarioUpdate(1.0 / 60.0);
        if (!scene_setup::scene_done())
            state.SkipWithError("the scene did not end");
    }
    state.SetItemsProcessed(state.iterations() * scene_pages);
}

void pages_through_the_host(benchmark::State& state)
{
    scene_setup setup;
    for (auto _ : state) {
        scene_setup::enter();
        int steps = 0;
        while (!scene_setup::scene_done() && ++steps < 100 * scene_pages) {
            orvane::script::RunScript();
            orvane::adv::current_slot().lineCount = -1; // the page is left, as skipping leaves it
        }
        if (!scene_setup::scene_done())
            state.SkipWithError("the scene did not end");
    }
    state.SetItemsProcessed(state.iterations() * scene_pages);
}

} // namespace

BENCHMARK(pages_through_the_update)->Unit(benchmark::kMillisecond);
BENCHMARK(pages_through_the_host)->Unit(benchmark::kMillisecond);
