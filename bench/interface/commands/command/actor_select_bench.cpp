// Selecting one unit's running commands in a main driver that holds 2,000 commands of 60 units
// in 200 chains of 10: the selection walk of `select_actor_commands` (the tails below the running
// nodes, with the unit's selector and its type tests), beside a plain loop over the same 2,000
// commands comparing a stored unit id.
#include "core/core.h"
#include "core/has_3d.h"
#include "core/has_adv.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/command/actor_selector.h"
#include "interface/commands/presentation/interface.h"
#include "interface/driver/tails.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace orvane;

namespace {

constexpr int chain_count = 200;
constexpr int chain_length = 10;
constexpr std::int32_t unit_count = 60;

class select_mode_t : public core::core_t, public core::has_3d_t, public core::has_adv_t {
public:
    explicit select_mode_t(std::weak_ptr<core::core_t> self) : core::core_t(std::move(self), this, this) {}
    bool has_queued_calls() const override { return false; }
    bool run_queued_calls() override { return false; }
};

// A command about a unit that runs until the floor goes.
class running_unit_command_t : public driver::node_t, public Interface::has_actor_t {
public:
    explicit running_unit_command_t(std::int32_t unit) : has_actor_t(unit) {}
};

struct selection_floor_t {
    selection_floor_t()
    {
        mode->life_tokens.tokens.push_back(token);
        mode->advance_frame(nullptr, false, 0.0);
        std::int32_t next = 0;
        for (int chain = 0; chain < chain_count; ++chain) {
            battle::command_chain_ptr tail = facade.main_container();
            for (int link = 0; link < chain_length; ++link) {
                const std::int32_t unit = next++ % unit_count + 1;
                auto command = std::make_shared<running_unit_command_t>(unit);
                if (link == 0)
                    roots.push_back(command.get());
                tail = tail->push(command);
                units.push_back(unit);
            }
        }
    }

    std::shared_ptr<select_mode_t> mode = pre_shared::make_pre_shared<select_mode_t>();
    std::shared_ptr<int> token = std::make_shared<int>(1);
    Interface::interface_t facade{*mode, *mode, nullptr};
    std::vector<driver::node_t*> roots; // the running commands, in push order
    std::vector<std::int32_t> units;    // every command's unit, for the plain loop
};

void BM_SelectUnitTails(benchmark::State& state)
{
    selection_floor_t floor;
    std::int32_t unit = 0;
    for (auto _ : state) {
        const driver::selector_t select = Interface::is_actor_t(unit++ % unit_count + 1);
        driver::tail_collector_t collector(&select);
        for (driver::node_t* root : floor.roots)
            collector.visit(*root);
        benchmark::DoNotOptimize(collector.tails.data());
    }
}

void BM_PlainUnitLoop(benchmark::State& state)
{
    selection_floor_t floor;
    std::int32_t unit = 0;
    for (auto _ : state) {
        const std::int32_t wanted = unit++ % unit_count + 1;
        std::size_t found = 0;
        for (const std::int32_t stored : floor.units)
            found += stored == wanted;
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(BM_SelectUnitTails);
BENCHMARK(BM_PlainUnitLoop);
