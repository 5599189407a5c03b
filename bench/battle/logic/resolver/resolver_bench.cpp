// One area skill of an enemy over the 60 units of a 64 x 64 fixture floor: the whole
// resolution (target choice, a snapshot and a subject per target, hit tests, reactions, defeat
// checks and the closing) against the same call's target computation alone, in one run; the
// ratio is the cost of resolving beyond targeting. The skill's rows make no effect, so that every
// iteration meets the same floor.
#include "battle/kit/fixture_floor.h"
#include "battle/rooms_map.h"
#include "battle/act/action/action.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/resolver/resolver.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/world/system.h"
#include "battle/unit/random_source.h"
#include "battle/unit/unit.h"
#include "data/record/game_record.h"
#include "data/tables/lookups.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace orvane;

constexpr std::int32_t target_count = 60;

struct bench_floor_t {
    std::shared_ptr<battle::unit::unit_t> user;
    info::skillinf_t row{};
};

bench_floor_t& bench_floor()
{
    static bench_floor_t made = [] {
        tools::write_data_folder(ORVANE_SAMPLE_TABLES, platform::fs::module_path().parent_path() / "data");
        data::clear_game_data();
        battle::initialize(false, true);
        bench_floor_t floor;
        test::legend_t legend;
        legend.units['e'] = {.race = 20, .side = 0x100};
        legend.units['c'] = {.race = 20, .side = 0x100};
        const test::fixture_floor_t built =
            test::build_fixture_floor(*battle::current_system(), bench::rooms_map(target_count, 'e', 'c'), legend);
        floor.user = built.units.find('e')->second;
        floor.row.id = 0x13990100;
        floor.row.effect_kind = 10; // no effect class
        floor.row.reach_range = battle::logic::range_id::whole_floor;
        floor.row.area_range = battle::logic::range_id::whole_floor;
        floor.row.target_byte = 0x30; // every unit
        floor.row.target_mask = 0xFF;
        return floor;
    }();
    return made;
}

void resolve_area_skill(benchmark::State& state)
{
    bench_floor_t& floor = bench_floor();
    battle::logic::order_list_t orders;
    std::shared_ptr<battle::act::action_t> order;
    const battle::logic::action_flags_t flags{};
    const std::uint8_t options = battle::logic::resolve_option::announce | battle::logic::resolve_option::with_costs;
    std::size_t subjects = 0;
    for (auto _ : state) {
        orders.clear();
        battle::turn_command_t command(info::unset_int, &floor.row, 0);
        battle::logic::resolve_action(orders, order, *floor.user, false, command, &flags, 1, 0, nullptr, &options,
                                      nullptr, nullptr, nullptr, 0, 0);
        subjects += order->subjects.size();
        benchmark::DoNotOptimize(subjects);
    }
    state.counters["targets"] = double(order->subjects.size());
}
BENCHMARK(resolve_area_skill)->Unit(benchmark::kMicrosecond);

// The target computation the resolution makes, alone.
void range_targets_alone(benchmark::State& state)
{
    bench_floor_t& floor = bench_floor();
    std::size_t units = 0;
    for (auto _ : state) {
        battle::logic::range_use_t use{floor.row, *floor.user, floor.user->dir,
                                       battle::logic::random_source_t::from_unit(floor.row.area_range, *floor.user)};
        use.keep_empty_area = true;
        const battle::logic::range_targets_t result = battle::logic::compute_range_targets(use);
        for (const auto& hit : result.hits)
            units += hit.units.size();
        benchmark::DoNotOptimize(units);
    }
}
BENCHMARK(range_targets_alone)->Unit(benchmark::kMicrosecond);

} // namespace
