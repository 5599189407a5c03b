// What the camp asks before it offers to use or throw an item over the floor: whether the item
// has a use, whether the player can pay for it, and whether the player's skills are sealed.
#include "battle/camp_io/floor_io.h"

#include "battle/logic/commands/inventory_slots.h"
#include "battle/control/control_port.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/unit/player_unit.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::int32_t plain_item_kind = 6;
constexpr std::int32_t special_item_kind = 10;

// The item's own use row: the skill row with the item's id, for an item without a row or one
// of the kinds that are used.
const info::skillinf_t* use_skill_of(const data::item_t& slot)
{
    if (slot.row && (slot.row->kind < plain_item_kind || slot.row->kind > special_item_kind))
        return nullptr;
    return info::find_skillinf_by_key(slot.id);
}

bool has_use_or_throw(const data::item_t& slot)
{
    return slot.row && slot.row->usable();
}

} // namespace

std::int32_t io_t::use_item_state(std::int32_t index)
{
    if (!floor_live())
        return data::io_t::use_item_state(index);
    const data::item_t* slot = inventory_slot_at(index);
    const auto unit = player();
    if (!slot || !unit || !use_skill_of(*slot))
        return 0;
    // The first slot of the id answers, as the shortcuts that name only the id do.
    const auto& slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    const auto first = std::ranges::find(slots, slot->id, &data::item_t::id);
    const info::skillinf_t* skill = use_skill_of(*first);
    if (!skill)
        return 0;
    return control_port().can_afford_skill(*unit, *skill) ? 1 : -1;
}

bool io_t::can_use_item(std::int32_t index)
{
    return floor_live() ? use_item_state(index) > 0 : data::io_t::can_use_item(index);
}

bool io_t::item_skill_unsealed(std::int32_t index, bool aim)
{
    if (!floor_live())
        return data::io_t::item_skill_unsealed(index, aim);
    const data::item_t* slot = inventory_slot_at(index);
    const auto unit = player();
    if (!unit || !slot || slot->is_worn_cursed() || !has_use_or_throw(*slot) || (aim && !slot->row->aims()))
        return false;
    return logic::skills_not_sealed(*unit);
}

bool io_t::can_use_item_ref(const data::item_t& slot)
{
    if (!floor_live())
        return data::io_t::can_use_item_ref(slot);
    const info::skillinf_t* skill = use_skill_of(slot);
    const auto unit = player();
    return skill && unit && control_port().can_afford_skill(*unit, *skill);
}

bool io_t::item_ref_unsealed(const data::item_t& slot)
{
    if (!floor_live())
        return data::io_t::item_ref_unsealed(slot);
    const auto unit = player();
    return unit && has_use_or_throw(slot) && logic::skills_not_sealed(*unit);
}

bool io_t::item_slot_valid(const data::item_t& slot)
{
    if (!floor_live())
        return data::io_t::item_slot_valid(slot);
    if (slot.id == 0)
        return false;
    if (slot.row) {
        if (slot.row->id != slot.id)
            return false;
        if (slot.is_equipment() ? !slot.row->is_equipment() : !slot.row->is_kind_6_10_11())
            return false;
    }
    return data::item_list_t::unpack(data::item_list_id::inventory).size() != 0 && player() != nullptr;
}

} // namespace orvane::battle
