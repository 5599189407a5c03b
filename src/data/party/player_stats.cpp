#include "data/party/player_stats.h"

#include "data/record/game_variables.h"
#include "data/record/record_caches.h"
#include "data/rules/derived_passives.h"

#include <optional>

namespace orvane::data {

std::vector<const item_t*> worn_items(const item_list_t& inventory, std::int32_t wearer)
{
    std::vector<const item_t*> items;
    if (wearer == 0)
        return items;
    for (const item_t& slot : inventory.slots)
        if (slot.row && slot.is_worn() && slot.owner() == wearer)
            items.push_back(&slot);
    return items;
}

derived_passive_map_t equipment_passives(const std::vector<const item_t*>& items)
{
    derived_passive_map_t map;
    for (const item_t* item : items)
        add_passive_rows_of(map, item->id);
    return map;
}

stat_block_t equipment_bonus_block(const std::vector<const item_t*>& items)
{
    stat_block_t block{};
    for (const item_t* item : items) {
        const std::int32_t parameter = equipment_parameter(item->kind());
        if (parameter >= 0)
            block[std::size_t(parameter)] += item->level;
    }
    return block;
}

shared_derived_map_t player_passives()
{
    static std::optional<std::uint32_t> built_for;
    static shared_derived_map_t cached;
    const std::uint32_t revision = player_cache_revision();
    if (!cached || built_for != revision) {
        const item_list_t& inventory = item_list_t::unpack(item_list_id::inventory);
        cached = std::make_shared<derived_passive_map_t>(
            equipment_passives(worn_items(inventory, get_variable(var_player))));
        built_for = revision;
    }
    return cached;
}

} // namespace orvane::data
