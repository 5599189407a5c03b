// A turn's worth of presentation: 2,000 commands in 60 chains (moment commands, waits of no
// time and joins), pushed and driven until the main driver is idle, beside the same calls
// answered by the null presentation, which runs nothing.
#include "interface/actor_floor.h"
#include "core/ports.h"
#include "interface/commands/presentation/interface.h"

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

constexpr int chains = 60;
constexpr int commands = 2000;

// Per chain: a root, then callbacks with a wait of no time every fifth command; every tenth
// chain is closed by a join over the chains so far. Answers how many commands were made.
int push_turn(battle::presentation_t& ui, int& counter)
{
    int made = 0;
    const int per_chain = commands / chains;
    for (int chain = 0; chain < chains; ++chain) {
        battle::command_chain_ptr node = ui.main_container()->push(ui.callback([&counter] { ++counter; }));
        ++made;
        for (int i = 1; i < per_chain; ++i, ++made)
            node = node->push(i % 5 == 0 ? ui.wait(0.0) : ui.callback([&counter] { ++counter; }));
        if (chain % 10 == 9) {
            ui.join_tails(battle::command_container_t::main)->push(ui.callback([&counter] { ++counter; }));
            made += 2;
        }
    }
    return made;
}

void BM_FacadeTurn(benchmark::State& state)
{
    auto mode = pre_shared::make_pre_shared<test_floor::floor_mode_t>();
    auto token = std::make_shared<int>(1);
    mode->life_tokens.tokens.push_back(token);
    mode->advance_frame(nullptr, false, 0.0); // the skipped first frame
    Interface::interface_t facade(*mode, *mode, nullptr);
    int counter = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(push_turn(facade, counter));
        while (!facade.playback_idle())
            mode->advance_frame(nullptr, false, 1.0 / 60.0);
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_FacadeTurn);

void BM_NullPresentationTurn(benchmark::State& state)
{
    battle::presentation_t null_presentation;
    int counter = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(push_turn(null_presentation, counter));
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_NullPresentationTurn);

} // namespace
