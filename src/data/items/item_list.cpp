#include "data/items/item_list.h"

#include "data/items/item_prices.h"
#include "data/items/item_storage.h"
#include "data/record/game_record.h"
#include "data/record/record_caches.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>

namespace orvane::data {

namespace {

packed_section_t<item_list_t>& section_of(item_list_id list)
{
    game_record_t& record = game_record();
    switch (list) {
    case item_list_id::storage:
        return record.strage;
    case item_list_id::delivery:
        return record.delivery;
    case item_list_id::inventory:
        break;
    }
    return record.items;
}

std::int32_t reset_limit(item_list_id list)
{
    switch (list) {
    case item_list_id::storage: {
        const auto& settings = storage_settings();
        return settings ? std::max(settings->base, 0) : 0;
    }
    case item_list_id::delivery:
        return -1;
    case item_list_id::inventory:
        break;
    }
    return config_int(0, 15);
}

// Kind 7, 8 or 9 as 0, 1 or 2; -1 for other kinds.
int equip_index_of(const item_t& slot)
{
    const std::int32_t kind = slot.kind();
    return kind >= 7 && kind <= 9 ? kind - 7 : -1;
}

} // namespace

const item_list_t& item_list_t::unpack(item_list_id list)
{
    return section_of(list).read();
}

item_list_t& item_list_t::change(item_list_id list)
{
    return section_of(list).change();
}

void item_list_t::reset(item_list_id list)
{
    item_list_t& emptied = change(list);
    emptied.slots.clear();
    emptied.limit = reset_limit(list);
}

std::ptrdiff_t item_list_t::index_of(const item_t& slot) const
{
    if (slots.empty() || &slot < slots.data() || &slot >= slots.data() + slots.size())
        return -1;
    return &slot - slots.data();
}

int item_list_t::check_addable(const item_t& slot) const
{
    if (slot.id == 0)
        return item_not_single;
    return has_room() ? item_ok : item_no_room;
}

std::size_t item_list_t::insert(const item_t& slot)
{
    slots.push_back(slot);
    return slots.size() - 1;
}

int item_list_t::check_equip(const item_t& slot, std::int32_t owner) const
{
    if (index_of(slot) < 0)
        return item_not_in_list;
    if (int code = equip_test(slot, owner); code != item_ok)
        return code;
    int answer = item_ok;
    for (const item_t& other : slots) {
        if (&other == &slot || other.owner() != owner || other.kind() != slot.kind())
            continue;
        if (other.is_worn_cursed())
            return item_cursed_worn;
        answer = item_worn;
    }
    return answer;
}

int item_list_t::check_erasable(const item_t& slot) const
{
    if (index_of(slot) < 0)
        return item_not_in_list;
    if (slot.id == 0 || !slot.is_equipment())
        return item_not_single;
    return slot.is_worn_cursed() ? item_worn : item_ok;
}

int item_list_t::check_not_equipped(const item_t& slot) const
{
    if (index_of(slot) < 0)
        return item_not_in_list;
    return slot.is_worn() ? item_worn : item_ok;
}

int item_list_t::equip(item_t& slot, std::int32_t owner, bool in_dungeon, const curse_callback_t& curse_lifted)
{
    const int check = check_equip(slot, owner);
    if (check != item_ok && check != item_worn)
        return 0;
    for (item_t& other : slots) {
        if (&other != &slot && other.owner() == owner && other.kind() == slot.kind())
            other.owner_or_count = 0;
    }
    slot.owner_or_count = owner;
    int result = 1;
    const bool cursed_kind = slot.row && slot.row->cursed_kind();
    if (in_dungeon && (cursed_kind || (slot.flags & item_worn_cursed) == item_worn_cursed)) {
        slot.flags |= item_cursed;
        if (curse_lifted && curse_lifted())
            slot.flags &= ~std::uint32_t(item_cursed);
        else
            result = 2;
    }
    invalidate_player_caches();
    return result;
}

void item_list_t::unequip(item_t& slot)
{
    if (!slot.is_worn())
        return;
    slot.owner_or_count = 0;
    invalidate_player_caches();
}

bool item_list_t::erase_one(std::size_t index, bool whole)
{
    if (index >= slots.size())
        return false;
    item_t& slot = slots[index];
    if (!whole && !slot.is_equipment() && slot.owner_or_count > 1) {
        --slot.owner_or_count;
        return true;
    }
    const bool was_worn = slot.is_worn();
    slots.erase(slots.begin() + std::ptrdiff_t(index));
    if (was_worn)
        invalidate_player_caches();
    return false;
}

const item_t* item_list_t::find_equipped(std::int32_t owner, int equip_index) const
{
    for (const item_t& slot : slots) {
        if (slot.is_worn() && slot.owner() == owner && equip_index_of(slot) == equip_index)
            return &slot;
    }
    return nullptr;
}

std::size_t item_list_t::find_equipped_kind7(std::int32_t owner) const
{
    const item_t* found = find_equipped(owner, 0);
    return found ? std::size_t(found - slots.data()) : slots.size();
}

std::array<std::int32_t, 3> item_list_t::worn_ids(std::int32_t owner) const
{
    std::array<std::int32_t, 3> ids{};
    for (const item_t& slot : slots) {
        const int index = equip_index_of(slot);
        if (index >= 0 && slot.is_worn() && slot.owner() == owner)
            ids[std::size_t(index)] = slot.id;
    }
    return ids;
}

void item_list_t::merge_stacks()
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        item_t& target = slots[i];
        if (target.id == 0 || target.is_equipment() || !target.is_identified() || !target.row)
            continue;
        const std::int32_t limit = info::stack_limit(*target.row);
        for (std::size_t j = i + 1; j < slots.size() && target.owner_or_count < limit; ++j) {
            item_t& later = slots[j];
            if (later.id != target.id || later.is_equipment() || later.owner_or_count <= 0)
                continue;
            const std::int32_t taken = std::min(limit - target.owner_or_count, later.owner_or_count);
            target.owner_or_count += taken;
            later.owner_or_count -= taken;
        }
    }
    std::erase_if(slots, [](const item_t& slot) { return !slot.is_equipment() && slot.id != 0 && slot.owner_or_count <= 0; });
}

bool wears_as_required(std::int32_t owner, const info::passiveinf_t& row)
{
    return signs_match3(item_list_t::unpack(item_list_id::inventory).worn_ids(owner), {row.param, row.ivalue[0], row.ivalue[1]});
}

bool signs_match3(const std::array<std::int32_t, 3>& set, const std::array<std::int32_t, 3>& requirement)
{
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int32_t want = requirement[i];
        if (want > 0 && set[i] != want)
            return false;
        if (want < 0 && set[i] == -std::int64_t(want))
            return false;
    }
    return true;
}

} // namespace orvane::data
