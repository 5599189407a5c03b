#include "battle/system/population/initial_traps.h"

#include "battle/system/population/placement.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/floors/reference_floors.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "data/rules/floor_candidates.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::int32_t heavy_trap_kind = 4;
constexpr std::uint8_t scatterable_trap = 0x04;
constexpr std::uint8_t unique_trap = 0x40;

bool is_heavy(const info::unitinf_t& row)
{
    return row.kind == heavy_trap_kind && (row.sub_kind == 3 || row.sub_kind == 4);
}

bool is_placeable_trap(const info::unitinf_t& row)
{
    return row.is_trap() && !info::is_stop_row(row);
}

bool is_unique(const info::unitinf_t& row)
{
    return row.flags71 & unique_trap;
}

weighted_rows_t trap_table(const system_t& system, bool exclude_heavy, bool flagged_only)
{
    const bool normal_floor = system.floor_info && ((system.floor_info->floor_word >> 16) & 0xFF) == 0;
    weighted_rows_t rows;
    for (const info::candidate_t& candidate : info::pick_initial_traps(floor_serial(system))) {
        const info::unitinf_t* row = info::find_unitinf(candidate.id);
        if (!row || ((exclude_heavy || !normal_floor) && is_heavy(*row)))
            continue;
        if (flagged_only && (!(row->flags71 & scatterable_trap) || is_unique(*row)))
            continue;
        rows.push_back({candidate.weight, row});
    }
    return rows;
}

struct trap_run_t {
    system_t& system;
    std::vector<stratum::grid_no> candidates;
    weighted_rows_t table;
    command_chain_ptr owner;
    double total = 0.0;
    bool unique_pending = true;
    std::int32_t placed = 0;

    void place(const info::unitinf_t& row)
    {
        stratum::cell_pos position = stratum::unset_cell_pos;
        std::int32_t direction = 4;
        if (!choose_spot(system, row, position, direction, candidates, 0.0))
            return;
        if (!spawn_floor_object(system, &row, position, 0, 0, owner, false).object)
            return;
        ++placed;
        if (is_unique(row) && unique_pending) {
            std::erase_if(table, [](const auto& entry) { return is_unique(*entry.value); });
            total = total_weight<const info::unitinf_t*>(table);
            unique_pending = false;
        }
    }
};

} // namespace

std::int32_t add_initial_traps(system_t& system, const info::floorinf_t* reference, std::int32_t count,
                               bool exclude_heavy, bool with_fixed, bool flagged_only, command_chain_ptr owner)
{
    if (!reference && !trap_reference_floor(system))
        return 0;
    trap_run_t run{system, population_cells(system, 1, true, false),
                   trap_table(system, exclude_heavy, flagged_only), std::move(owner)};
    run.unique_pending = !flagged_only;
    if (with_fixed)
        for (const info::unitinf_t* row : fixed_rows(system, is_placeable_trap))
            run.place(*row);
    run.total = total_weight<const info::unitinf_t*>(run.table);
    for (std::int32_t i = 0; i < count && !run.table.empty(); ++i)
        run.place(*random_weighted_index<const info::unitinf_t*>(system.rng_trap, run.table, run.total));
    return run.placed;
}

bool add_initial_traps_from_floor(system_t& system, bool use_maximum, bool exclude_heavy)
{
    const info::floorinf_t* reference = trap_reference_floor(system);
    if (!reference)
        return false;
    const auto minimum = std::int8_t(reference->trap_range[0]);
    const auto maximum = std::int8_t(reference->trap_range[1]);
    const std::int32_t count =
        use_maximum ? std::max(minimum, maximum) : draw_count(system.rng_trap, minimum, maximum);
    return add_initial_traps(system, reference, count, exclude_heavy, true, false, nullptr) > 0;
}

} // namespace orvane::battle
