// The replay after a load: the generated scene of 1,000 pages replayed to its last page, against
// 1,000 calls of a trivial script function in the same script state. One iteration is the whole
// replay, or all the calls; the ratio of the two is the replay's cost per page over a plain call.
#include "adv/save/scenario_replay.h"
#include "script/script_host.h"
#include "adv/scene_setup.h"

#include <benchmark/benchmark.h>

namespace {

using bench_scene::scene_pages;
using bench_scene::scene_setup;

void replay_to_the_saved_page(benchmark::State& state)
{
    scene_setup setup;
    for (auto _ : state) {
        scene_setup::enter();
        orvane::adv::scenario_progress().pageCounter = scene_pages;
        orvane::adv::ReplayToSavedPage();
        if (!scene_setup::scene_done())
            state.SkipWithError("the replay did not reach the saved page");
    }
    state.SetItemsProcessed(state.iterations() * scene_pages);
}

void trivial_calls(benchmark::State& state)
{
    scene_setup setup;
    scene_setup::enter();
    for (auto _ : state) {
        for (int call = 0; call < scene_pages; ++call)
            orvane::script::CallLuaFunction("noop", nullptr, 0, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * scene_pages);
}

} // namespace

BENCHMARK(replay_to_the_saved_page)->Unit(benchmark::kMillisecond);
BENCHMARK(trivial_calls)->Unit(benchmark::kMillisecond);
