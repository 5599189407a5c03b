#include "battle/system/population/reward_candidates.h"

#include "battle/system/floors/reference_floors.h"
#include "battle/system/world/system.h"
#include "data/record/game_record.h"
#include "data/rules/drops.h"
#include "data/tables/lookups.h"

#include <optional>
#include <tuple>
#include <unordered_set>

namespace orvane::battle {

namespace {

constexpr std::uint8_t excluded_from_rewards = 0x02; // unit row byte 68

// The slot an item row fills, or none.
std::optional<std::size_t> slot_of(const info::unitinf_t& row, std::span<const info::unitinf_t* const> characters)
{
    switch (row.kind) {
    case 7:
        for (std::size_t i = 0; i < characters.size(); ++i)
            if (characters[i] && characters[i]->sub_kind == row.class_or_limit)
                return i;
        return std::nullopt;
    case 8: return 3;
    case 9: return 4;
    case 10:
        switch (std::uint32_t(row.graphic_id)) {
        case 0x21000060: return 5;
        case 0x21000061: return 6;
        case 0x21000062: return 7;
        default: return std::nullopt;
        }
    default: return std::nullopt;
    }
}

data::item_slot_t candidate_item(const info::unitinf_t& row)
{
    data::item_slot_t item;
    item.id = row.id;
    item.row = &row;
    if (row.kind == 10) {
        item.owner_or_count = 1;
    } else {
        item.flags = data::item_equipment;
    }
    return item;
}

void offer(system_t& system, const info::droppedinf_t& drop, std::int32_t depth, bool exclude_marked,
           std::span<const info::unitinf_t* const> characters, std::array<reward_slot_t, reward_slot_count>& slots)
{
    const std::uint8_t type = drop.drop_type();
    if (type != 2 && type != 3 && type != 4 && type != 6)
        return;
    if (!random_chance(system.rng_item, info::curve_percent(drop.curve(), depth)))
        return;
    const info::unitinf_t* row = info::find_unitinf(drop.item_id);
    if (!row || (exclude_marked && (row->flags68 & excluded_from_rewards)))
        return;
    const std::optional<std::size_t> slot = slot_of(*row, characters);
    if (!slot || !slots[*slot].below_target)
        return;
    slots[*slot].items.insert(candidate_item(*row));
}

} // namespace

bool reward_slot_order::operator()(const data::item_slot_t& a, const data::item_slot_t& b) const
{
    if (a.id != b.id)
        return a.id < b.id;
    if (a.is_equipment() != b.is_equipment())
        return a.is_equipment();
    if (a.flags != b.flags)
        return a.flags < b.flags;
    if (!a.is_equipment())
        return std::tuple(a.owner_or_count, -a.rot) < std::tuple(b.owner_or_count, -b.rot);
    return std::tuple(a.appends[0], a.appends[1], a.owner_or_count) <
           std::tuple(b.appends[0], b.appends[1], b.owner_or_count);
}

void reward_candidates(system_t& system, bool exclude_marked, std::span<const info::unitinf_t* const> characters,
                       std::array<reward_slot_t, reward_slot_count>& slots)
{
    const info::floorinf_t* reference = item_reference_floor(system);
    const std::int32_t depth = reference ? reference->level : system.floor_info->floor_extra;
    const info::maze_mode_t mode = data::maze_mode();
    const std::uint8_t mode_bit = info::drop_mode_bit(mode);
    const std::int32_t difficulty = system.difficulty ? system.difficulty->id : 0;
    std::unordered_set<std::int32_t> seen;
    for (const info::droppedinf_t* drop = info::dropped_begin_for(difficulty); drop != info::dropped_end_for(difficulty);
         ++drop) {
        if (!(drop->mode_flags & mode_bit))
            continue;
        offer(system, *drop, depth, exclude_marked, characters, slots);
        seen.insert(drop->item_id);
    }
    for (const info::droppedinf_t& drop : info::dropped_rows_for_mode(mode))
        if (!seen.contains(drop.item_id))
            offer(system, drop, depth, exclude_marked, characters, slots);
}

} // namespace orvane::battle
