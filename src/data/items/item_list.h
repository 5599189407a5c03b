#pragma once
// The game record's three item lists (inventory, storage, delivery) and their rules. Rules that
// refuse answer a code: 0 allowed, 4 the slot is not in the list, 5 no room, 6 the same list,
// 7 not a single item (a stack, an empty slot or no equipment), 8 the character cannot wear it,
// 9 worn (cursed, where the rule says so), 10 a cursed item of that kind is worn.
#include "data/items/item_slot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::info {
struct passiveinf_t;
}

namespace orvane::data {

// The numbers are the selection groups of the scripts.
enum class item_list_id : std::int32_t {
    inventory = 1,
    storage = 2,
    delivery = 3,
};

enum item_code : int {
    item_ok = 0,
    item_not_in_list = 4,
    item_no_room = 5,
    item_same_list = 6,
    item_not_single = 7,
    item_not_wearable = 8,
    item_worn = 9,
    item_cursed_worn = 10,
};

// Equip's answer to a cursed item that binds: true lifts the curse.
using curse_callback_t = std::function<bool()>;

struct item_list_t {
    using record_tag = void;
    std::vector<item_t> slots;
    std::int32_t limit = 0; // slots the list may hold; below 0 no limit

    // The list decoded on first use; change() marks its stored form stale.
    static const item_list_t& unpack(item_list_id list);
    static item_list_t& change(item_list_id list);
    // Empty, with the list's reset limit: inventory btConfig #0 (default 15), storage the
    // storage settings' base (0 without them), delivery no limit.
    static void reset(item_list_id list);

    std::size_t size() const { return slots.size(); }
    bool has_room() const { return limit < 0 || slots.size() < std::size_t(limit); }
    // The slot's position in this list, or -1.
    std::ptrdiff_t index_of(const item_t& slot) const;
    item_t* at(std::size_t index) { return index < slots.size() ? &slots[index] : nullptr; }
    const item_t* at(std::size_t index) const { return index < slots.size() ? &slots[index] : nullptr; }

    // 0 when a copy of the slot may be added (room for one more slot), 7 for an empty slot,
    // else 5.
    int check_addable(const item_t& slot) const;
    // Appends a copy; its position.
    std::size_t insert(const item_t& slot);
    // 0, or 4, 7 (no equipment), 8 (equip_test), 9 another item of that kind is worn by the
    // owner, 10 that item is cursed.
    int check_equip(const item_t& slot, std::int32_t owner) const;
    // The unequip rule: 4, 7, 9 for a worn cursed item, else 0.
    int check_erasable(const item_t& slot) const;
    // The erase rule: 4, 9 worn, else 0.
    int check_not_equipped(const item_t& slot) const;
    // Puts the slot on the owner, taking off the owner's other items of that kind: 1 equipped,
    // 2 a cursed item binds (0 when check_equip refuses beyond 9). In the dungeon, a cursed
    // kind or an already cursed item gets the curse and the callback may lift it.
    int equip(item_t& slot, std::int32_t owner, bool in_dungeon, const curse_callback_t& curse_lifted);
    void unequip(item_t& slot);
    // True when only the count went down (not whole, a stack of more than one); else the slot
    // is erased (worn items taken off first) and false.
    bool erase_one(std::size_t index, bool whole);

    // The owner's worn item of kind 7 + equip_index (0-2), the first in list order, or null.
    const item_t* find_equipped(std::int32_t owner, int equip_index) const;
    // The position of the owner's first worn kind-7 item, or size().
    std::size_t find_equipped_kind7(std::int32_t owner) const;
    // The ids of the owner's worn items of kinds 7, 8 and 9 (the last in list order; 0 none).
    std::array<std::int32_t, 3> worn_ids(std::int32_t owner) const;

    // Identified non-equipment slots below their stack limit take the units of later slots of
    // the same item; emptied slots go.
    void merge_stacks();

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("slots", s.slots);
        v("limit", s.limit);
    }
};

// Position by position: a requirement of 0 matches anything, a positive one the same id, a
// negative one any id but its absolute value.
bool signs_match3(const std::array<std::int32_t, 3>& set, const std::array<std::int32_t, 3>& requirement);

// Whether a passive row's equipment conditions (its parameter and first two integer values, read
// as `signs_match3` reads them) hold for what the owner wears in kinds 7, 8 and 9 of the
// inventory.
bool wears_as_required(std::int32_t owner, const info::passiveinf_t& row);

} // namespace orvane::data
