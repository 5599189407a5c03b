#include "battle/system/population/initial_stops.h"

#include "battle/system/floors/floor_lookups.h"
#include "battle/system/population/placement.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/floors/reference_floors.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "data/record/game_record.h"
#include "data/rules/floor_candidates.h"
#include "data/tables/lookups.h"

#include <cmath>

namespace orvane::battle {

namespace {

constexpr std::int32_t boosted_stop = 1014;
constexpr std::int32_t enemy_columns_row = std::int32_t(0x80000000u);
constexpr std::uint8_t boosting_enemy = 0x80;
constexpr std::uint32_t special_environment = 0x200;

// Stops 1011, 1013, 1014 and 1015 follow the terrain; every other id may come.
struct stop_permissions_t {
    bool allow_1011 = true;
    bool allow_1013 = true;
    bool allow_1014 = true;
    bool allow_1015 = true;

    bool allows(std::int32_t id) const
    {
        switch (id & 0xFFFFFF) {
        case 1011:
            return allow_1011;
        case 1013:
            return allow_1013;
        case 1014:
            return allow_1014;
        case 1015:
            return allow_1015;
        default:
            return true;
        }
    }
};

stop_permissions_t permissions(const system_t& system, bool special, bool rooms_only)
{
    stop_permissions_t allowed;
    if (const info::floorinf_t* row = system.floor_info ? system.floor_info->floor_row : nullptr) {
        const std::uint8_t flags = terrain(*row).stop_permissions();
        allowed.allow_1011 = flags & 0x01;
        allowed.allow_1014 = flags & 0x02;
        allowed.allow_1015 = flags & 0x04;
        allowed.allow_1013 = flags & 0x08;
    }
    if (special)
        allowed.allow_1014 = false;
    if (!rooms_only)
        allowed.allow_1013 = allowed.allow_1014 = allowed.allow_1015 = false;
    return allowed;
}

// Once per battle: 1 plus one for each enemy column of the floor whose race carries byte 72
// bit 7, then sqrt(factor + 2) when any did.
double stop_weight_factor(system_t& system)
{
    if (!std::isnan(system.stop_weight_factor))
        return system.stop_weight_factor;
    double factor = 1.0;
    const info::floorinf_t* columns = info::find_floor(enemy_columns_row);
    const info::floorinf_t* floor = system.floor_info ? system.floor_info->floor_row : nullptr;
    if (columns && floor)
        for (std::size_t column = 0; column < std::size(columns->enemy_weights); ++column) {
            const float race = columns->enemy_weights[column];
            const std::int32_t id = std::abs(race) < 2147483648.0f ? std::int32_t(race) : 0;
            const info::unitinf_t* row = id != 0 ? info::find_unitinf(id) : nullptr;
            if (floor->enemy_weights[column] > 0.0f && row && (row->flags72 & boosting_enemy))
                factor += 1.0;
        }
    if (factor > 1.0)
        factor = std::sqrt(factor + 2.0);
    system.stop_weight_factor = factor;
    return factor;
}

struct stop_rows_t {
    std::vector<const info::unitinf_t*> units;
    std::vector<const info::unitinf_t*> objects;

    void add(std::int32_t id)
    {
        const info::unitinf_t* row = info::find_unitinf(id & 0xFFFFFF);
        if (!row)
            return;
        if (row->kind == 1)
            units.push_back(row);
        else if (row->kind >= 3 && row->kind <= 11)
            objects.push_back(row);
    }
};

} // namespace

void add_initial_stops(system_t& system, const stop_run_t& run, bool& created)
{
    std::int32_t count = draw_count(system.rng_trap, run.minimum, run.maximum);
    if (!run.with_fixed && count < 1)
        return;
    const bool special =
        (system.environment && (*system.environment & special_environment)) || system.world.poison_rain != nullptr;
    const stop_permissions_t allowed = permissions(system, special, run.rooms_only);
    const std::int32_t difficulty = difficulty_id(system);
    const std::int32_t level = floor_level(system);
    const info::maze_mode_t mode = data::maze_mode();

    stop_rows_t rows;
    if (run.with_fixed)
        for (const std::int32_t id : info::collect_stop_candidates(difficulty, level, mode))
            if (allowed.allows(id))
                rows.add(id);

    std::vector<weighted_entry_t<std::int32_t>> table;
    for (const info::candidate_t& candidate : info::pick_initial_stops(difficulty, level, mode))
        if (allowed.allows(candidate.id))
            table.push_back({candidate.weight, candidate.id});
    double total = total_weight<std::int32_t>(table);
    if (!table.empty() && !special) {
        bool boosted = false;
        for (auto& entry : table)
            if ((entry.value & 0xFFFFFF) == boosted_stop)
                if (const double factor = stop_weight_factor(system); factor != 1.0) {
                    entry.weight *= factor;
                    boosted = true;
                }
        if (boosted) {
            const double boosted_total = total_weight<std::int32_t>(table);
            if (boosted_total > total)
                count = std::int32_t(std::ceil(std::sqrt(boosted_total / total) * count));
            total = boosted_total;
        }
    }
    for (std::int32_t i = 0; i < count && !table.empty(); ++i)
        rows.add(random_weighted_index<std::int32_t>(system.rng_trap, table, total));

    const std::vector<stratum::grid_no> candidates =
        population_cells(system, 1, run.rooms_only, run.corridors_only);
    const auto spot = [&](const info::unitinf_t& row, stratum::cell_pos& position) {
        std::int32_t direction = 4;
        position = stratum::unset_cell_pos;
        return choose_spot(system, row, position, direction, candidates, 0.0);
    };
    for (const info::unitinf_t* row : rows.units) {
        spawn_request_t request;
        request.level_mode = 1;
        if (spot(*row, request.position) && spawn_units(system, row, request).unit)
            created = true;
    }
    for (const info::unitinf_t* row : rows.objects) {
        stratum::cell_pos position;
        if (spot(*row, position) && spawn_floor_object(system, row, position, 0, 0, nullptr, false).object)
            created = true;
    }
}

bool add_floor_stops(system_t& system)
{
    const info::floorinf_t* reference = trap_reference_floor(system);
    if (!reference)
        return false;
    bool created = false;
    stop_run_t rooms;
    rooms.minimum = std::int8_t(reference->room_stop_range[0]);
    rooms.maximum = std::int8_t(reference->room_stop_range[1]);
    rooms.rooms_only = true;
    rooms.with_fixed = true;
    add_initial_stops(system, rooms, created);
    stop_run_t corridors;
    corridors.minimum = std::int8_t(reference->corridor_stop_range[0]);
    corridors.maximum = std::int8_t(reference->corridor_stop_range[1]);
    corridors.corridors_only = true;
    add_initial_stops(system, corridors, created);
    return created;
}

} // namespace orvane::battle
