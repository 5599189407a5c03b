// The inventory, the storage and the delivery list as the scripts see them: limits, counts,
// selection, and the list rules behind a selected position. The "may" codes: 2 nothing
// selected, 3 not a position of the list the operation needs, 4 an index outside the list, else
// the list rule's own code.
#include "battle/bindings/script_ports.h"
#include "battle/system/world/battle_process.h"
#include "data/items/item_moves.h"
#include "data/items/item_selection.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "script/binding_values.h"
#include "script/item_list_port.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace orvane::battle {

namespace {

using data::item_list_id;
using data::item_list_t;

constexpr int nothing_selected = 2;
constexpr int not_a_needed_position = 3;
constexpr int index_outside = 4;

// The selected list position, or the code that refuses it; `needed` limits it to one list.
struct position_t {
    int refusal = 0;
    item_list_id list = item_list_id::inventory;
    std::size_t index = 0;
};

position_t selected_position(std::optional<item_list_id> needed = std::nullopt)
{
    const std::int32_t group = data::selection_group();
    if (group == 0)
        return {nothing_selected};
    if (group < 0 || (needed && group != std::int32_t(*needed)))
        return {not_a_needed_position};
    const auto list = item_list_id(group);
    const std::ptrdiff_t index = data::selected_index();
    if (index < 0 || std::size_t(index) >= item_list_t::unpack(list).size())
        return {index_outside};
    return {0, list, std::size_t(index)};
}

bool list_has(item_list_id list, std::int32_t id)
{
    const auto& slots = item_list_t::unpack(list).slots;
    return id != 0 && std::any_of(slots.begin(), slots.end(), [&](const data::item_t& slot) { return slot.id == id; });
}

bool row_flag(const data::item_t& slot, std::uint8_t info::unitinf_t::*byte, std::uint8_t bit)
{
    return slot.row && (slot.row->*byte & bit);
}

// Mode 1: items whose row marks them (byte 74 bit 2); mode 2: what may leave the party (not
// worn, or worn and both bits 0 and 5 set).
int counted_items(int mode)
{
    const auto& slots = item_list_t::unpack(item_list_id::inventory).slots;
    const auto count = [&](auto&& counts) { return int(std::count_if(slots.begin(), slots.end(), counts)); };
    switch (mode) {
    case 0: return 0;
    case 1: return count([](const data::item_t& slot) { return row_flag(slot, &info::unitinf_t::flags74, 0x04); });
    case 2:
        return count([](const data::item_t& slot) {
            return !slot.is_worn() || (slot.flags & data::item_worn_cursed) == data::item_worn_cursed;
        });
    default: return int(slots.size());
    }
}

// An item made by the scripts: creation mode (flags >> 3) & 3; equipment takes the level, other
// items the count; then the flags as DAT_SetSelectItemFlags gives them.
bool make_free_item(std::int32_t id, std::int32_t count, std::int32_t level, std::uint32_t flags)
{
    data::unselect();
    const info::unitinf_t* row = info::find_unitinf(id);
    if (!row)
        return false;
    const int mode = int(flags >> 3 & 3);
    data::item_t item(row, mode);
    if (item.is_equipment())
        item.level = level;
    else
        item.owner_or_count = count;
    data::select_free_item(item);
    data::set_selected_flags(flags);
    if (mode == 2 && item.id != 0) {
        data::item_t* made = data::change_selected_slot();
        made->flags = (made->flags & ~std::uint32_t(data::item_unidentified)) | data::item_identified;
    }
    return true;
}

// Items that stay in the dungeon (row byte 69 bit 0) are lost, worn ones only with `all`;
// a battle that lost nothing keeps them.
void lose_dungeon_items(bool all)
{
    if (data::unpack_latest_result().nothing_lost())
        return;
    const auto lost = [all](const data::item_t& slot) {
        return row_flag(slot, &info::unitinf_t::flags69, 0x01) && (all || !slot.is_worn());
    };
    const auto& slots = item_list_t::unpack(item_list_id::inventory).slots;
    if (std::any_of(slots.begin(), slots.end(), lost)) {
        const bool worn_lost = std::any_of(slots.begin(), slots.end(),
                                           [&](const data::item_t& slot) { return lost(slot) && slot.is_worn(); });
        std::erase_if(item_list_t::change(item_list_id::inventory).slots, lost);
        if (worn_lost)
            data::invalidate_player_caches();
    }
    data::unselect();
}

void erase_leaving_items()
{
    std::vector<std::int32_t> ids;
    for (const data::item_t& slot : item_list_t::unpack(item_list_id::inventory).slots)
        if (row_flag(slot, &info::unitinf_t::flags68, 0x02))
            ids.push_back(slot.id);
    for (const std::int32_t id : ids)
        data::erase_items_by_id(id, INT_MAX);
}

class item_list_bindings_t : public script::item_list_port {
public:
    int DAT_GetItemLimit() override { return item_list_t::unpack(item_list_id::inventory).limit; }
    int DAT_GetStorageLimit() override { return item_list_t::unpack(item_list_id::storage).limit; }
    void DAT_SetItemLimit(int n) override { item_list_t::change(item_list_id::inventory).limit = n; }
    void DAT_SetStorageLimit(int n) override { item_list_t::change(item_list_id::storage).limit = n; }
    int DAT_GetItemCount(int mode) override { return counted_items(mode); }
    int DAT_GetStorageCount() override { return int(item_list_t::unpack(item_list_id::storage).size()); }
    int DAT_GetDeliveryCount() override { return int(item_list_t::unpack(item_list_id::delivery).size()); }

    bool DAT_SelectItem(int n) override { return data::select_position(item_list_id::inventory, n); }
    bool DAT_SelectStorage(int n) override { return data::select_position(item_list_id::storage, n); }
    bool DAT_SelectDelivery(int n) override { return data::select_position(item_list_id::delivery, n); }
    bool DAT_HasItem(int id) override { return list_has(item_list_id::inventory, id); }
    bool DAT_HasStorage(int id) override { return list_has(item_list_id::storage, id); }
    bool DAT_HasDelivery(int id) override { return list_has(item_list_id::delivery, id); }
    bool DAT_FindItem() override { return data::find_selected(item_list_id::inventory); }
    bool DAT_FindStorage() override { return data::find_selected(item_list_id::storage); }
    bool DAT_FindDelivery() override { return data::find_selected(item_list_id::delivery); }

    int DAT_CanEraseItem() override
    {
        const position_t at = selected_position();
        if (at.refusal)
            return at.refusal;
        const item_list_t& list = item_list_t::unpack(at.list);
        return list.check_not_equipped(list.slots[at.index]);
    }
    bool DAT_EraseItem() override
    {
        const position_t at = selected_position();
        if (at.refusal == 0) {
            const item_list_t& list = item_list_t::unpack(at.list);
            if (list.check_not_equipped(list.slots[at.index]) == data::item_ok) {
                item_list_t::change(at.list).erase_one(at.index, true);
                return true;
            }
        }
        data::unselect();
        return false;
    }
    bool DAT_EraseItem2(int id, int n) override { return data::erase_items_by_id(id, n); }
    void DAT_EraseItemDungeon() override { erase_leaving_items(); }
    void DAT_LostItem(bool all) override { lose_dungeon_items(all); }
    bool DAT_MakeItem(int id, int count, int level, double flags) override
    {
        return make_free_item(id, count, level, script::to_uint32(flags));
    }

    int DAT_CanEquip(int owner) override
    {
        const position_t at = selected_position(item_list_id::inventory);
        if (at.refusal)
            return at.refusal;
        const item_list_t& inventory = item_list_t::unpack(item_list_id::inventory);
        return inventory.check_equip(inventory.slots[at.index], owner);
    }
    bool DAT_Equip(int owner) override
    {
        const position_t at = selected_position(item_list_id::inventory);
        if (at.refusal)
            return false;
        item_list_t& inventory = item_list_t::change(item_list_id::inventory);
        return inventory.equip(inventory.slots[at.index], owner, current_system() != nullptr, {}) != 0;
    }
    int DAT_CanUnequip() override
    {
        const position_t at = selected_position();
        if (at.refusal)
            return at.refusal;
        const item_list_t& list = item_list_t::unpack(at.list);
        return list.check_erasable(list.slots[at.index]);
    }
    bool DAT_Unequip() override
    {
        const position_t at = selected_position();
        if (at.refusal)
            return false;
        if (item_list_t::unpack(at.list).slots[at.index].is_worn()) {
            item_list_t& list = item_list_t::change(at.list);
            list.unequip(list.slots[at.index]);
        }
        return true;
    }

    int DAT_CanAddItem() override { return data::can_add_selected(item_list_id::inventory); }
    bool DAT_AddItem() override { return data::add_selected(item_list_id::inventory); }
    int DAT_CanAddStorage() override { return data::can_add_selected(item_list_id::storage); }
    bool DAT_AddStorage() override { return data::add_selected(item_list_id::storage); }
    int DAT_CanAddDelivery() override { return data::can_add_selected(item_list_id::delivery); }
    bool DAT_AddDelivery() override { return data::add_selected(item_list_id::delivery); }
    int DAT_CanAllStorage(int mode) override { return data::can_store_all(mode); }
    bool DAT_AllStorage(int mode) override { return data::store_all(mode); }
};

} // namespace

script::item_list_port& item_list_bindings()
{
    static item_list_bindings_t bindings;
    return bindings;
}

} // namespace orvane::battle
