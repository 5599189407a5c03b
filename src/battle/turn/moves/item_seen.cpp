#include "battle/turn/moves/item_seen.h"

#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"

namespace orvane::battle::logic {

void flag_item_seen(std::int32_t item_id)
{
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    if (item_id == 0)
        return;
    for (data::item_t& slot : inventory.slots)
        if (slot.id == item_id)
            slot.set_identified(true);
}

bool mark_item_seen(std::int32_t item_id)
{
    if (item_id == 0)
        return false;
    flag_item_seen(item_id);
    return data::add_reward_item(item_id);
}

void identify_by_passive144(const unit::unit_t& unit, std::span<data::item_t* const> slots)
{
    if (!unit.has_passive_kind(144))
        return;
    for (data::item_t* slot : slots) {
        if (slot->id == 0 || slot->is_identified())
            continue;
        mark_item_seen(slot->id);
        slot->set_identified(true);
    }
}

} // namespace orvane::battle::logic
