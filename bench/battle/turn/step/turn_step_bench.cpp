// One turn step over a floor of enemies whose AI passes, against a plain loop that asks the same
// AI once per enemy: the turn step's own cost (its passes, filters, pass order and bookkeeping)
// over the decisions it hands out. The argument is the number of enemies (15, 60, 240): the
// cost per enemy stays flat when the step is linear in its units.
#include "battle/act/playback/order.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/turn_step.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/object_init.h"
#include "battle/unit/player_unit.h"
#include "data/record/game_record.h"
#include "data/tables/lookups.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orvane;

// Every unit passes.
class passing_rules_t : public battle::turn_rules_t {
public:
    std::int32_t dispatch_unit_ai(battle::order_list_t&, std::shared_ptr<battle::act::action_t>&,
                                  battle::unit::unit_t& unit, std::int32_t, battle::unit::unit_t*, std::int32_t,
                                  std::int32_t, std::int32_t, bool) override
    {
        benchmark::DoNotOptimize(unit.unit_id);
        return -1;
    }
};

struct floor_t {
    battle::system_t* system = nullptr;
    std::shared_ptr<battle::unit::unit_t> player;
    std::vector<std::shared_ptr<battle::unit::unit_t>> enemies;
};

// The player in a corner and the enemies spread over a 20 x 20 area, from the fixture tables; the
// enemies are made again when another count is asked for.
floor_t& make_floor(std::int32_t enemy_count)
{
    static floor_t floor = [] {
        tools::write_data_folder(ORVANE_DATA_FIXTURES, platform::fs::module_path().parent_path() / "data");
        data::clear_game_data();
        battle::initialize(false, true);
        floor_t made;
        made.system = battle::current_system();
        battle::system_t& system = *made.system;
        const battle::unit::seed_source_t source{1, 2, 3, 4};
        made.player = std::make_shared<battle::unit::player_unit_t>(battle::unit::make_unit_init(
            &system, *system.serial_counter, *info::find_unitinf(10), 0, 0, 2, 0x01, source));
        system.units[std::uint32_t(made.player->unit_id)] = made.player;
        return made;
    }();
    if (std::int32_t(floor.enemies.size()) == enemy_count)
        return floor;
    battle::system_t& system = *floor.system;
    for (const auto& enemy : floor.enemies)
        system.units.erase(std::uint32_t(enemy->unit_id));
    floor.enemies.clear();
    const battle::unit::seed_source_t source{1, 2, 3, 4};
    for (std::int32_t i = 0; i < enemy_count; ++i) {
        battle::unit::object_init_t init = battle::unit::make_unit_init(
            &system, *system.serial_counter, *info::find_unitinf(20), 2 + (i * 7) % 20, 2 + (i * 3) % 20, i % 8,
            0x0100, source);
        init.fresh_spawn = true;
        auto enemy = std::make_shared<battle::unit::enemy_unit_t>(init);
        system.units[std::uint32_t(enemy->unit_id)] = enemy;
        floor.enemies.push_back(enemy);
    }
    return floor;
}

// The time an enemy, so that sizes compare directly.
benchmark::Counter per_enemy(const benchmark::State& state)
{
    return benchmark::Counter(double(state.range(0)),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void new_turn(floor_t& floor)
{
    floor.system->valet_cycle_open = floor.system->enemy_cycle_open = true;
    for (const auto& enemy : floor.enemies)
        enemy->ai().new_turn();
}

void BM_TurnStep(benchmark::State& state)
{
    floor_t& floor = make_floor(std::int32_t(state.range(0)));
    passing_rules_t rules;
    battle::install_turn_rules(&rules);
    for (auto _ : state) {
        new_turn(floor);
        benchmark::DoNotOptimize(battle::run_turn(*floor.player, {}, false, false));
    }
    battle::install_turn_rules(nullptr);
    state.counters["per_enemy"] = per_enemy(state);
}
BENCHMARK(BM_TurnStep)->Arg(15)->Arg(60)->Arg(240);

void BM_PlainAiLoop(benchmark::State& state)
{
    floor_t& floor = make_floor(std::int32_t(state.range(0)));
    passing_rules_t rules;
    for (auto _ : state) {
        new_turn(floor);
        battle::order_list_t orders;
        std::shared_ptr<battle::act::action_t> action;
        for (const auto& enemy : floor.enemies)
            benchmark::DoNotOptimize(
                rules.dispatch_unit_ai(orders, action, *enemy, 0, floor.player.get(), 1, 1, 1, false));
        benchmark::DoNotOptimize(orders);
    }
    state.counters["per_enemy"] = per_enemy(state);
}
BENCHMARK(BM_PlainAiLoop)->Arg(15)->Arg(60)->Arg(240);

} // namespace
