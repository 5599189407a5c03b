// One pass of the computer's skill choice for 60 enemies of five skills each on a 64 x 64
// floor, against the range targets of the same units' five skills in the eight facings alone in
// the same run: the ratio is the cost of the candidate rules, the gates, the draws and the
// preferences over the range computations they ask for. The same pass of the whole action
// selection (skills, then pursuit, patrols and steps) is set against the same baseline.
#include "battle/kit/fixture_floor.h"
#include "battle/rooms_map.h"
#include "battle/logic/choices/action_selection.h"
#include "battle/logic/choices/ai_skill_choice.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/game_record.h"
#include "data/tables/lookups.h"
#include "documents/data_folder.h"
#include "documents/source_files.h"
#include "platform/fs/folders.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace orvane;

constexpr std::int32_t enemy_count = 60;
constexpr std::int32_t enemy_race = 110;
constexpr std::int32_t skill_ids[5] = {0x13990100, 0x13990101, 0x13990102, 0x13990103, 0x13990104};

// Five strikes over the sample's reaches (a cell ahead, a projectile line, a cone, the 3x3
// square, the room within six cells), weighted 100, 60, 40, 30 and 20; the enemy race knows
// them all.
constexpr const char* bench_skills = "id\teffect_kind\treach_range\tarea_range\tflags\ttarget_byte\tshape_byte\t"
                                     "target_mask\treals\n"
                                     "0x13990100\t2\t0x22000001\t0\t0 0 0 0 0x20 0x10 0 0\t0x20\t0x04\t0xFF\t1 5 1 nan\n"
                                     "0x13990101\t2\t0x22000002\t0\t0 0 0 0 0x20 0x10 0 0\t0x20\t0x04\t0xFF\t1 5 1 nan\n"
                                     "0x13990102\t2\t0x22000003\t0\t0 0 0 0 0x20 0x10 0 0\t0x20\t0x04\t0xFF\t1 5 1 nan\n"
                                     "0x13990103\t2\t0x22000004\t0\t0 0 0 0 0x20 0x10 0 0\t0x20\t0x04\t0xFF\t1 5 1 nan\n"
                                     "0x13990104\t2\t0x22000005\t0\t0 0 0 0 0x20 0x10 0 0\t0x20\t0x04\t0xFF\t1 5 1 nan\n";
constexpr const char* bench_master = "unit_id\tskill0\tlo0\thi0\tvalue0\tskill1\tlo1\thi1\tvalue1\tskill2\tlo2\thi2\t"
                                     "value2\tskill3\tlo3\thi3\tvalue3\tskill4\tlo4\thi4\tvalue4\n"
                                     "110\t0x13990100\t0\t100\t100\t0x13990101\t0\t100\t60\t0x13990102\t0\t100\t40\t"
                                     "0x13990103\t0\t100\t30\t0x13990104\t0\t100\t20\n";

struct bench_floor_t {
    battle::system_t* system = nullptr;
    std::shared_ptr<battle::unit::unit_t> player;
    std::vector<std::shared_ptr<battle::unit::unit_t>> enemies;
};

const bench_floor_t& bench_floor()
{
    static const bench_floor_t made = [] {
        const auto folder = platform::fs::module_path().parent_path() / "data";
        tools::write_data_folder(ORVANE_SAMPLE_TABLES, folder);
        tools::write_output_bytes(folder / "btSkill.dat", tools::data_file_from_source(bench_skills, "btSkill.tsv"));
        tools::write_output_bytes(folder / "btMaster.dat", tools::data_file_from_source(bench_master, "btMaster.tsv"));
        data::clear_game_data();
        battle::initialize(false, true);
        bench_floor_t floor;
        floor.system = battle::current_system();
        test::legend_t legend;
        legend.units['u'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = enemy_race, .side = 0x100};
        const test::fixture_floor_t built =
            test::build_fixture_floor(*floor.system, bench::rooms_map(enemy_count + 1, 'u', 'e'), legend);
        for (const auto& [letter, unit] : built.units)
            (letter == 'u' ? floor.player : floor.enemies.emplace_back()) = unit;
        return floor;
    }();
    return made;
}

void skill_choice(benchmark::State& state)
{
    const bench_floor_t& floor = bench_floor();
    battle::logic::order_list_t orders;
    std::int32_t used = 0;
    for (auto _ : state) {
        for (const auto& enemy : floor.enemies)
            used += battle::logic::try_skill_action(orders, nullptr, *enemy, floor.player.get(), 0,
                                                    battle::logic::free_locator(), false, 3) != 0;
        orders.clear();
        benchmark::DoNotOptimize(used);
    }
    state.counters["units"] = double(floor.enemies.size());
}
BENCHMARK(skill_choice)->Unit(benchmark::kMillisecond);

void action_selection(benchmark::State& state)
{
    const bench_floor_t& floor = bench_floor();
    battle::logic::order_list_t orders;
    std::int32_t acted = 0;
    for (auto _ : state) {
        for (const auto& enemy : floor.enemies)
            acted += battle::logic::select_action(orders, nullptr, *enemy, floor.player.get(), {}) != 0;
        orders.clear();
        benchmark::DoNotOptimize(acted);
    }
    state.counters["units"] = double(floor.enemies.size());
}
BENCHMARK(action_selection)->Unit(benchmark::kMillisecond);

// The range targets of the same units' skills in every facing, nothing else.
void range_targets_alone(benchmark::State& state)
{
    const bench_floor_t& floor = bench_floor();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const auto& enemy : floor.enemies)
            for (const std::int32_t id : skill_ids)
                for (std::int32_t direction = 0; direction < 8; ++direction) {
                    const info::skillinf_t* row = info::find_skillinf_by_key(id);
                    const battle::logic::range_targets_t result = battle::logic::compute_range_targets(
                        {.skill = *row, .user = *enemy, .direction = direction,
                         .random = battle::logic::random_source_t(battle::logic::range_id::whole_floor)});
                    hits += result.hits.size();
                }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(range_targets_alone)->Unit(benchmark::kMillisecond);

} // namespace
