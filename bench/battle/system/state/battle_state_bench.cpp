// A populated floor written as its battle-state document and that document read back (decoded
// and taken by the tolerant reader), against a plain copy of the same number of bytes in the
// same run: the ratios are the cost of the document's form over moving its bytes.
#include "battle/kit/occupied_rules.h"
#include "battle/sample_floor.h"
#include "battle/system/state/battle_state.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/population/initial_enemies.h"
#include "battle/system/population/initial_items.h"
#include "battle/system/population/initial_stops.h"
#include "battle/system/population/initial_traps.h"
#include "battle/system/world/system.h"
#include "foundation/ovd/ovd_value.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace orvane;

constexpr std::int32_t last_floor = 1006;
// The floor is populated this many times over, for a floor crowded with units and objects.
constexpr int populations = 6;

battle::system_t& crowded_floor()
{
    static battle::system_t* system = [] {
        battle::system_t* made = bench::make_sample_floor(last_floor);
        test::occupied_rules_t rules;
        battle::logic::install_rules_port(&rules);
        for (int i = 0; i < populations; ++i) {
            battle::add_initial_enemies(*made, 0, battle::floor_enemy_count);
            battle::add_floor_stops(*made);
            battle::add_initial_traps_from_floor(*made, false, false);
            battle::add_initial_items(*made, false);
        }
        battle::logic::install_rules_port(nullptr);
        return made;
    }();
    return *system;
}

void count_objects(benchmark::State& state, const battle::system_t& system, std::size_t bytes)
{
    state.counters["objects"] = double(system.units.size() + system.lowers.entries.size());
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}

void BM_SaveState(benchmark::State& state)
{
    battle::system_t& system = crowded_floor();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> document = battle::encode_state(system);
        bytes = document.size();
        benchmark::DoNotOptimize(document.data());
    }
    count_objects(state, system, bytes);
}
BENCHMARK(BM_SaveState);

void BM_ReadStateBack(benchmark::State& state)
{
    battle::system_t& system = crowded_floor();
    const std::vector<std::uint8_t> document = battle::encode_state(system);
    for (auto _ : state) {
        const ovd::value_t tree = ovd::decode(document.data(), document.data() + document.size(), false);
        battle::read_state(system, tree);
        benchmark::DoNotOptimize(system.pc_turns);
    }
    count_objects(state, system, document.size());
}
BENCHMARK(BM_ReadStateBack);

void BM_PlainCopyOfTheSameBytes(benchmark::State& state)
{
    battle::system_t& system = crowded_floor();
    const std::vector<std::uint8_t> document = battle::encode_state(system);
    for (auto _ : state) {
        std::vector<std::uint8_t> copy(document.size());
        std::memcpy(copy.data(), document.data(), document.size());
        benchmark::DoNotOptimize(copy.data());
    }
    count_objects(state, system, document.size());
}
BENCHMARK(BM_PlainCopyOfTheSameBytes);

} // namespace
