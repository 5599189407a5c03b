#include "battle/logic/steps/placement_callbacks.h"

#include "battle/unit/object.h"
#include "data/items/item_slot.h"

namespace orvane::battle::logic {

namespace {

bool known(const data::item_t& slot)
{
    if (slot.flags & data::item_identified)
        return true;
    if (slot.flags & data::item_unidentified)
        return false;
    return slot.row && slot.row->identified_by_default();
}

} // namespace

std::function<bool(data::item_t&)> identify_matching_items(item_id_filter_t filter)
{
    return [filter = std::move(filter)](data::item_t& slot) {
        if (slot.id != 0 && !known(slot) && filter(slot.id))
            slot.set_identified(true);
        return false;
    };
}

std::function<bool(const unit::object_t&)> object_blocks_placement(std::int32_t owner_id)
{
    return [owner_id](const unit::object_t& object) {
        const info::unitinf_t* row = object.race;
        return !(row && row->kind >= 6 && row->kind <= 11 && row->id == owner_id);
    };
}

} // namespace orvane::battle::logic
