// Populating the sample dungeon's last floor (its enemies, stops, traps and items, as the floor
// script asks for them), against making the same objects on shuffled free room cells with a
// plain loop in the same run: the ratio is the cost of the population's draws, candidate lists
// and spot tests over the objects' own making.
#include "battle/kit/occupied_rules.h"
#include "battle/sample_floor.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/population/initial_enemies.h"
#include "battle/system/population/initial_items.h"
#include "battle/system/population/initial_stops.h"
#include "battle/system/population/initial_traps.h"
#include "battle/system/population/spawning.h"
#include "battle/stratum/stratum.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace orvane;

constexpr std::int32_t last_floor = 1006;

battle::system_t& sample_floor()
{
    static battle::system_t* system = [] {
        battle::system_t* made = bench::make_sample_floor(last_floor);
        return made;
    }();
    return *system;
}

void clear_floor(battle::system_t& system)
{
    system.units.clear();
    system.lowers = {};
    system.blocking_cells_cache.reset();
    system.marked_cells_cache.reset();
    battle::placed_units().clear();
}

void populate(battle::system_t& system)
{
    battle::add_initial_enemies(system, 0, battle::floor_enemy_count);
    battle::add_floor_stops(system);
    battle::add_initial_traps_from_floor(system, false, false);
    battle::add_initial_items(system, false);
}

// The rows one population made: units, then floor objects.
struct made_rows_t {
    std::vector<const info::unitinf_t*> units;
    std::vector<const info::unitinf_t*> objects;
};

made_rows_t rows_of(const battle::system_t& system)
{
    made_rows_t rows;
    for (const auto& [serial, object] : system.units)
        rows.units.push_back(object->race);
    for (const auto& entry : system.lowers.entries)
        rows.objects.push_back(entry.lower->race);
    return rows;
}

void BM_PopulateFloor(benchmark::State& state)
{
    battle::system_t& system = sample_floor();
    test::occupied_rules_t rules;
    battle::logic::install_rules_port(&rules);
    std::size_t made = 0;
    for (auto _ : state) {
        clear_floor(system);
        populate(system);
        made = system.units.size() + system.lowers.entries.size();
    }
    state.counters["objects"] = double(made);
    clear_floor(system);
    battle::logic::install_rules_port(nullptr);
}
BENCHMARK(BM_PopulateFloor);

void BM_PlainPlacement(benchmark::State& state)
{
    battle::system_t& system = sample_floor();
    test::occupied_rules_t rules;
    battle::logic::install_rules_port(&rules);
    clear_floor(system);
    populate(system);
    const made_rows_t rows = rows_of(system);
    clear_floor(system);
    battle::logic::install_rules_port(nullptr);

    const stratum::stratum_t& floor = *system.stratum_holder->floor();
    std::vector<stratum::grid_no> room_cells;
    for (const stratum::cell_box& room : floor.room_boxes)
        for (std::int32_t y = room.y0; y < room.y1; ++y)
            for (std::int32_t x = room.x0; x < room.x1; ++x)
                room_cells.push_back(stratum::to_grid_no({x, y}));
    battle::battle_generator_t shuffler(Xorshift::xorshift_t<64>::default_seed);
    for (auto _ : state) {
        clear_floor(system);
        std::vector<stratum::grid_no> cells = room_cells;
        shuffle_forward(shuffler, std::span(cells));
        std::size_t next = 0;
        for (const info::unitinf_t* row : rows.units) {
            battle::spawn_request_t request;
            request.position = stratum::from_grid_no(cells[next++ % cells.size()]);
            benchmark::DoNotOptimize(battle::spawn_units(system, row, request).unit);
        }
        for (const info::unitinf_t* row : rows.objects) {
            const stratum::cell_pos position = stratum::from_grid_no(cells[next++ % cells.size()]);
            if (row->is_item())
                benchmark::DoNotOptimize(
                    battle::drop_item(system, position, battle::drop_by_command, data::item_t(row), nullptr).item);
            else
                benchmark::DoNotOptimize(battle::spawn_floor_object(system, row, position, 0, 0, nullptr, false).object);
        }
    }
    state.counters["objects"] = double(rows.units.size() + rows.objects.size());
    clear_floor(system);
}
BENCHMARK(BM_PlainPlacement);

} // namespace
