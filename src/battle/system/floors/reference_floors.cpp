#include "battle/system/floors/reference_floors.h"

#include "battle/system/floors/floor_lookups.h"
#include "battle/system/world/system.h"
#include "data/tables/lookups.h"

#include <optional>
#include <set>

namespace orvane::battle {

namespace {

template <class Offset>
const info::floorinf_t* cached_reference(system_t& system, std::optional<const info::floorinf_t*>& cache,
                                         Offset offset)
{
    if (!cache)
        cache = floor_at_offset(*system.floor_info, offset(floor_family_index(*system.floor_info)));
    return *cache;
}

// The first depth entry whose limit, read as signed, reaches the floor number; a zero limit
// ends the table.
std::int8_t item_offset(const info::difficultyinf_t& difficulty, std::uint16_t floor_number, std::int32_t family)
{
    for (const info::depth_entry_t& entry : difficulty.depths) {
        const std::uint16_t limit = entry.floor_limit;
        if (limit == 0)
            break;
        if (std::int32_t(std::int16_t(limit)) >= std::int32_t(floor_number))
            return entry.offsets[family];
    }
    return 0;
}

} // namespace

const info::floorinf_t* item_reference_floor(system_t& system)
{
    return cached_reference(system, system.item_reference, [&](std::int32_t family) {
        return system.difficulty
                   ? item_offset(*system.difficulty, std::uint16_t(system.floor_info->floor_word & 0xFFFF), family)
                   : 0;
    });
}

const info::floorinf_t* trap_reference_floor(system_t& system)
{
    return cached_reference(system, system.trap_reference, [&](std::int32_t family) {
        return system.difficulty ? system.difficulty->trap_stop_offsets[family] : 0;
    });
}

const info::floorinf_t* reward_reference_floor(system_t& system)
{
    return cached_reference(system, system.reward_reference, [&](std::int32_t family) {
        return system.difficulty ? system.difficulty->reward_offsets[family] : 0;
    });
}

const info::floorinf_t* bonus_reference_floor(system_t& system)
{
    return cached_reference(system, system.bonus_reference, [&](std::int32_t family) {
        return system.difficulty ? system.difficulty->bonus_offsets[family] : 0;
    });
}

std::int32_t count_summon_valets(const data::valet_map_t& valets)
{
    std::int32_t count = 0;
    std::set<std::int32_t> families;
    for (const auto& [id, valet] : valets) {
        if (valet.removed)
            continue;
        const info::unitinf_t* row = info::find_unitinf(id);
        if (!row || !row->in_family() || families.insert(id / 10 * 10).second)
            ++count;
    }
    return count;
}

} // namespace orvane::battle
