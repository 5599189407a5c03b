#include "battle/system/population/initial_enemies.h"

#include "battle/system/population/initial_disguise.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/population/summoning.h"
#include "battle/system/world/system.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvane::battle {

namespace {

constexpr std::int32_t all_mutants_config = 79;
constexpr std::int32_t rescue_first_level_config = 115;
constexpr std::int32_t rescue_last_level_config = 116;
constexpr std::int32_t rescue_first_base_config = 117;
constexpr std::int32_t rescue_last_base_config = 118;
constexpr std::size_t near_margin_variable = 22;

// Which enemies of one call come as mutants; a rescue raises the call's target by one.
struct mutant_plan_t {
    std::int32_t& count;
    std::int32_t level;
    std::int32_t forced = 0;
    bool rescue_armed = false;

    bool decide(const info::unitinf_t& row)
    {
        if (forced > 0) {
            --forced;
            return true;
        }
        if (!rescue_armed || !data::active_valets().contains(row.id))
            return false;
        // One rescue roll per call, whatever it gives.
        rescue_armed = false;
        data::dungeon_record_t& record = data::change_dungeon_record();
        if (!random_chance(record.stream(data::stream_t::rescue), rescue_chance(level, record.rescue_counter)))
            return false;
        const info::unitinf_t* valet = info::find_unitinf(row.id);
        if (!valet || valet->kind != 1)
            return false;
        ++count;
        ++record.rescue_counter;
        return true;
    }
};

std::int32_t default_count(system_t& system)
{
    if (const info::floorinf_t* row = system.floor_info ? system.floor_info->floor_row : nullptr)
        return draw_count(system.rng_trap, std::int8_t(row->enemy_range[0]), std::int8_t(row->enemy_range[1]));
    return std::max<std::int32_t>(std::int32_t(floor_room_count(system)) - 1, 1);
}

} // namespace

double rescue_chance(std::int32_t level, std::uint32_t rescues)
{
    const double a = data::config_real(rescue_last_base_config, 6.0);
    const double b = data::config_real(rescue_first_base_config, 12.0);
    const std::int32_t c = data::config_int(rescue_last_level_config, 55);
    const std::int32_t d = data::config_int(rescue_first_level_config, 1);
    const double t = c == d ? 1.0 : (double(level) - d) / (double(c) - d);
    const double x = std::clamp(a != b ? b + (a - b) * t : b, std::min(a, b), std::max(a, b));
    return 1.0 / std::pow(x, double(rescues) + 1.0);
}

bool add_initial_enemies(system_t& system, std::int32_t mode, std::int32_t count)
{
    if (count == floor_enemy_count)
        count = default_count(system);
    if (count < 1)
        return false;

    mutant_plan_t plan{count, floor_level(system)};
    plan.rescue_armed = mode != 1 && system.rescue_enabled != 0;
    step_cells_t cells;
    if (mode == 1) {
        plan.forced = 1;
    } else if (mode == 2) {
        data::dungeon_record_t& record = data::change_dungeon_record();
        const bool all = random_chance(record.stream(data::stream_t::rescue),
                                       data::config_real(all_mutants_config, 0.1));
        plan.forced = all ? INT_MAX : 0;
        cells = population_cells(system, data::get_variable(near_margin_variable) != 0 ? 3 : 1, false, false);
    }

    const std::int32_t attempts = 5 - std::int32_t(std::trunc(double(count) * -1.5));
    const mutant_decision_t decide = [&plan](const info::unitinf_t& row) { return plan.decide(row); };
    std::int32_t placed = 0;
    for (std::int32_t attempt = 0; attempt < attempts; ++attempt) {
        summon_step_t step;
        step.room_spread_chance = std::sqrt(double(placed) / double(count));
        const spawned_unit_t spawned = random_enemy_step(system, step, cells, decide);
        if (!spawned.unit)
            continue;
        disguise_initial_enemy(system, spawned);
        if (++placed >= count)
            return true;
    }
    return placed > 0;
}

} // namespace orvane::battle
