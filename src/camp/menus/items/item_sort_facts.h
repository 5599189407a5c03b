#pragma once
// What the item-list orders compare of a slot, worked out once per slot before a sort, and the
// comparisons built on them. Every comparison is a strict weak ordering, so the stable sorts
// over them have a defined result.
#include "data/items/item_slot.h"
#include "data/rules/stat_blocks.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace orvane::camp {

// The key of a slot that is not worn by a member, and of an unidentified slot in owner order.
inline constexpr std::int64_t unworn_owner_key = 0x7FFFFFFD;
inline constexpr std::int64_t unidentified_owner_key = 0x7FFFFFFF;
// Other members' equipment follows the current member's, in member order.
inline constexpr std::int64_t other_member_offset = 0x7FFF;
// Kind and order number of a slot without a table row.
inline constexpr std::int32_t no_row_key = 0x7FFFFFFF;

// Skill types (the effect kind of the item's skill-table row) the orders tell apart, and the
// changed statistic of a hit-point repair.
inline constexpr std::int32_t attack_skill_type = 2;
inline constexpr std::int32_t repair_skill_type = 3;
inline constexpr std::int32_t hit_point_repair = 23;

// Which skill-table row an item's id has, as the strength comparison groups them: none, an
// attack (type 2), or a repair (type 3) of some changed statistic.
struct skill_group_t {
    std::int32_t type = 0;     // 0 none
    std::int32_t sub_type = 0; // repairs only
    auto operator<=>(const skill_group_t&) const = default;
};

struct item_sort_facts_t {
    const data::item_t* slot = nullptr;
    bool has_row = false;
    std::int32_t kind = no_row_key;
    std::uint32_t type_word = 0;
    bool identified = false;
    bool payload = false; // an equipment slot: owner, level and appends instead of a count
    std::int64_t owner_key = unworn_owner_key;
    std::int64_t owner_order_key = unworn_owner_key; // unidentified slots: unidentified_owner_key
    std::int32_t grade = 0;
    std::int64_t strength = 0;
    skill_group_t skill_group;
    double skill_value = 0.0;
    std::int32_t count = 0;
    std::int32_t order_number = no_row_key;
    std::int32_t group = 0;
    std::int32_t group_first_order = no_row_key; // the smallest order number of the row's group
    std::int32_t value = 0;
    std::u16string name; // filled only by the name modes
};

// The smallest order number of every item group in the item table.
using group_orders_t = std::unordered_map<std::int32_t, std::int32_t>;
group_orders_t item_group_first_orders();

// The slot's facts for the member whose equipment comes first and the evaluation context (the
// member's four statistics). Group orders come from `groups`, or the row's own order number for
// a group the table does not hold.
item_sort_facts_t sort_facts(const data::item_t& slot, std::int32_t current_member, const data::stat_block_t& context,
                             const group_orders_t& groups);

// The identified flag as the orders read it: a non-empty slot whose identification bits say so,
// or, with both bits clear, whose row is identified by default. A slot without a row is not.
bool is_sort_identified(const data::item_t& slot);

// The standard tail that breaks the ties of most orders: < 0 when a comes first.
int compare_standard_tail(const item_sort_facts_t& a, const item_sort_facts_t& b);
// Three-way strength rank, > 0 when a ranks higher (0 unless both are identified).
int compare_strength(const item_sort_facts_t& a, const item_sort_facts_t& b);
// Owner order: the owner order keys, three-way.
int compare_owner_order(const item_sort_facts_t& a, const item_sort_facts_t& b);
// The standard order: < 0 when a comes first.
int compare_standard_order(const item_sort_facts_t& a, const item_sort_facts_t& b);

} // namespace orvane::camp
