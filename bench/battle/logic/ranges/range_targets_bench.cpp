// The range targets of 10 skills (the sample's reaches with the areas of each unit, around the
// chosen cell, a 3x3 range area and the two random cells) in the 8 facings of each unit on a
// 64 x 64 floor, against a plain loop in the same run that moves the same reach and area offsets
// to each unit and reads the same cells: the ratio is the cost of the reach filters, the target
// modes, the unit tests and the hit lists over reading the cells. The argument is the number of
// units (15, 60, 240); both sides do work linear in it.
#include "battle/kit/fixture_floor.h"
#include "battle/rooms_map.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/world/system.h"
#include "battle/stratum/stratum.h"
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
using battle::logic::offset_list_t;
using battle::logic::rangeinf_t;

struct bench_skill_t {
    std::int32_t reach;
    std::int32_t area;
};
// The sample's reaches: a cell ahead, a projectile line of five, a cone, the 3x3 square and the
// room within six cells.
constexpr bench_skill_t skills[10] = {
    {0x22000001, 0},          {0x22000002, 0},          {0x22000003, 0x220000F2}, {0x22000004, 0x22000004},
    {0x22000005, 0},          {0x22000001, 0x220000F6}, {0x22000002, 0x220000F7}, {0x22000003, 0},
    {0x22000004, 0x220000F2}, {0x22000005, 0x22000004},
};

struct bench_floor_t {
    battle::system_t* system = nullptr;
    std::vector<std::shared_ptr<battle::unit::unit_t>> units;
    std::vector<info::skillinf_t> rows;
};

// The floor is built again, without the units of the last one, when another count is asked for.
const bench_floor_t& bench_floor(std::int32_t unit_count)
{
    static bench_floor_t made = [] {
        tools::write_data_folder(ORVANE_SAMPLE_TABLES, platform::fs::module_path().parent_path() / "data");
        data::clear_game_data();
        battle::initialize(false, true);
        bench_floor_t floor;
        floor.system = battle::current_system();
        for (const bench_skill_t& skill : skills) {
            info::skillinf_t row{};
            row.id = 0x13990000 + std::int32_t(floor.rows.size());
            row.reach_range = skill.reach;
            row.area_range = skill.area;
            row.target_byte = 0x20;
            floor.rows.push_back(row);
        }
        return floor;
    }();
    if (std::int32_t(made.units.size()) == unit_count)
        return made;
    for (const auto& unit : made.units)
        made.system->units.erase(std::uint32_t(unit->unit_id));
    made.units.clear();
    test::legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    legend.units['e'] = {.race = 20, .side = 0x100};
    const test::fixture_floor_t built =
        test::build_fixture_floor(*made.system, bench::rooms_map(unit_count, 'u', 'e'), legend);
    for (const auto& [letter, unit] : built.units)
        made.units.push_back(unit);
    return made;
}

// The time a unit, so that sizes compare directly.
benchmark::Counter per_unit(const bench_floor_t& floor)
{
    return benchmark::Counter(double(floor.units.size()),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void range_targets(benchmark::State& state)
{
    const bench_floor_t& floor = bench_floor(std::int32_t(state.range(0)));
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const auto& unit : floor.units)
            for (std::size_t s = 0; s < floor.rows.size(); ++s)
                for (std::int32_t direction = 0; direction < 8; ++direction) {
                    const battle::logic::range_targets_t result = battle::logic::compute_range_targets(
                        {.skill = floor.rows[s], .user = *unit, .direction = direction,
                         .random = battle::logic::random_source_t(skills[s].area)});
                    hits += result.hits.size() + result.reach.size();
                }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["per_unit"] = per_unit(floor);
}
BENCHMARK(range_targets)->Unit(benchmark::kMillisecond)->Arg(15)->Arg(60)->Arg(240);

// The same offsets moved to each unit, every cell read from the floor.
void plain_offsets(benchmark::State& state)
{
    const bench_floor_t& floor = bench_floor(std::int32_t(state.range(0)));
    // The reach and area offsets of each skill and facing, looked up once.
    std::vector<offset_list_t> offsets;
    for (const bench_skill_t& skill : skills)
        for (std::int32_t direction = 0; direction < 8; ++direction) {
            offset_list_t list = rangeinf_t::sorted_offsets(rangeinf_t::find({skill.reach, {}, false}, 1),
                                                            battle::logic::whole_shape, direction);
            rangeinf_t::offsets(list, rangeinf_t::find({skill.area, {}, false}, 1), battle::logic::whole_shape,
                                direction);
            offsets.push_back(std::move(list));
        }
    const stratum::floor_view_t view = floor.system->stratum_holder->floor()->view();
    std::size_t open = 0;
    for (auto _ : state) {
        for (const auto& unit : floor.units)
            for (const offset_list_t& list : offsets)
                for (stratum::cell_pos offset : list) {
                    const stratum::cell_pos at{unit->area.x0 + offset.x, unit->area.y0 + offset.y};
                    open += stratum::cell_at(view, stratum::to_grid_no(at)).walkable() != 0;
                }
        benchmark::DoNotOptimize(open);
    }
    state.counters["per_unit"] = per_unit(floor);
}
BENCHMARK(plain_offsets)->Unit(benchmark::kMillisecond)->Arg(15)->Arg(60)->Arg(240);

} // namespace
