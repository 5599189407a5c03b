// What lies under the player as the camp sees it: the items and features there, the finders of
// one floor item or trap, and the questions and the trap work the camp asks of them.
#include "battle/camp_io/floor_io.h"

#include "battle/control/lowers_builder.h"
#include "battle/control/main.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_list.h"

namespace orvane::battle {

namespace {

const data::item_list_t& camp_inventory()
{
    return data::item_list_t::unpack(data::item_list_id::inventory);
}

// Same id and flag word, and the same payload: owner, plus value and appends of a single item,
// count and rot of a stack (a rot that is no number matches nothing).
bool exactly_equal(const data::item_t& a, const data::item_t& b)
{
    if (a.id != b.id || a.flags != b.flags || a.owner_or_count != b.owner_or_count)
        return false;
    if (a.is_equipment())
        return a.level == b.level && a.appends == b.appends;
    return a.rot == b.rot;
}

// Whether the owner could put the item on once it is in the inventory: the list's rule asked of
// a trial copy of the inventory holding it.
bool could_equip(const data::item_t& item, std::int32_t owner)
{
    data::item_list_t trial = camp_inventory();
    const std::size_t index = trial.insert(item);
    return trial.check_equip(trial.slots[index], owner) == data::item_ok;
}

} // namespace

std::shared_ptr<unit::litem_t> io_t::find_floor_item_underfoot(const data::item_t& slot)
{
    const auto unit = player();
    if (!unit)
        return {};
    const lowers_t items = system_->lowers.filtered_in_rect(
        unit->area, [](unit::lower_t& lower) { return dynamic_cast<unit::litem_t*>(&lower) != nullptr; });
    const auto item_of = [](const std::shared_ptr<unit::lower_t>& lower) -> const data::item_t& {
        return static_cast<const unit::litem_t&>(*lower).item;
    };
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& lower) { return exactly_equal(item_of(lower), slot); });
    if (found == items.end())
        found = std::find_if(items.begin(), items.end(),
                             [&](const auto& lower) { return data::item_t::same_as(item_of(lower), slot); });
    return found == items.end() ? nullptr : std::static_pointer_cast<unit::litem_t>(*found);
}

std::shared_ptr<unit::ltrap_t> io_t::find_trap_underfoot(const info::unitinf_t* trap)
{
    const auto unit = player();
    if (!unit)
        return {};
    const lowers_t traps = system_->lowers.filtered_in_rect(unit->area, [&](unit::lower_t& lower) {
        return dynamic_cast<unit::ltrap_t*>(&lower) != nullptr && lower.race == trap;
    });
    return traps.empty() ? nullptr : std::static_pointer_cast<unit::ltrap_t>(traps.front());
}

camp::underfoot_t io_t::underfoot()
{
    camp::underfoot_t found;
    const auto unit = player();
    if (!unit)
        return floor_live() ? found : data::io_t::underfoot();
    system_->lowers.any_in_box(unit->area, [&](unit::lower_t& lower) {
        if (!lower.race || lower.race->hidden())
            return false;
        if (const auto* item = dynamic_cast<const unit::litem_t*>(&lower))
            found.items.push_back(item->item);
        else if (const auto* trap = dynamic_cast<const unit::ltrap_t*>(&lower)) {
            if (!trap->ext)
                found.features.push_back(lower.race);
        } else if (lower.race->kind == 3 || lower.race->kind == 5)
            found.features.push_back(lower.race);
        return false;
    });
    return found;
}

bool io_t::can_pick_up(const data::item_t& slot)
{
    const auto item = find_floor_item_underfoot(slot);
    return item && camp_inventory().check_addable(item->item) == data::item_ok;
}

bool io_t::can_equip_underfoot(const data::item_t& slot)
{
    const auto item = find_floor_item_underfoot(slot);
    if (!item || item->item.is_worn())
        return false;
    return camp_inventory().check_addable(item->item) == data::item_ok && could_equip(item->item, current_member());
}

bool io_t::has_trap_underfoot(const info::unitinf_t* trap)
{
    return find_trap_underfoot(trap) != nullptr;
}

camp::result_id io_t::work_trap_underfoot(const info::unitinf_t* trap_row)
{
    const auto unit = player();
    const auto trap = find_trap_underfoot(trap_row);
    if (!unit || !trap)
        return camp::refused;
    lowers_builder_t builder(*system_);
    builder.add_object(*trap);
    const follow_up_result_t worked = main_->work_trap(*trap, *unit, builder, false);
    command_chain_ptr start = worked.chain;
    builder.flush(start, worked.node);
    builder.finish(start);
    return worked.chain ? camp::turn_started : camp::refused;
}

} // namespace orvane::battle
