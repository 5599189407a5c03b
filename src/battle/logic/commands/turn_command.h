#pragma once
// What a unit does in one turn step: which skill row it uses, with which item, at which target.
// The dungeon's input, the party interface and the turn step build it; the resolver carries it
// out.
#include "data/items/item_slot.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::battle::act {
class suborder_t;
}

namespace orvane::battle::unit {
class object_t;
}

namespace orvane::battle {

struct turn_command_t {
    using suborder_list_t = std::vector<std::unique_ptr<act::suborder_t>>;

    // A general command, forced onto `target_object` when it is set.
    turn_command_t(const info::skillinf_t* skill_row, std::int32_t origin, std::weak_ptr<unit::object_t> target_object,
                   std::uint8_t announcement_selector);
    // A skill at a target slot or cell.
    turn_command_t(std::int32_t target, const info::skillinf_t* skill_row, std::int32_t origin);
    // The use of an item.
    turn_command_t(const std::shared_ptr<data::item_t>& item, const info::skillinf_t* skill_row, std::int32_t origin);
    // The use of an item as it is now: the command keeps its own copy of the item's data.
    turn_command_t(const std::shared_ptr<data::item_t>& item, const info::skillinf_t* skill_row,
                   const info::skillinf_t* override_row, std::shared_ptr<void> extra_b);
    turn_command_t(const turn_command_t&) = delete;
    turn_command_t& operator=(const turn_command_t&) = delete;

    const info::skillinf_t* skill_row = nullptr;
    const info::skillinf_t* override_row = nullptr; // replaces the skill row for the effect rows
    const info::skillinf_t* second_row = nullptr;   // the item or alternative row
    std::vector<std::unique_ptr<info::skillinf_t>> owned_rows; // rows made for this command
    std::int32_t id = 0; // the skill or item the command consumes
    std::weak_ptr<data::item_t> item;
    std::int32_t target = info::unset_int; // a target slot or cell; unset: none
    std::shared_ptr<data::item_t> item_copy;
    std::int32_t value_a = 0; // the forced-hit mark
    std::int32_t value_b = 0;
    std::uint8_t announcement_selector = 0; // 1: the alternative announcement
    std::int32_t kind_shown = 0;            // unit kind or text id of the announcement
    std::uint8_t flag_f = 1;
    std::uint8_t flag_g = 0;
    std::int32_t value_c = 0;
    std::weak_ptr<unit::object_t> target_object;
    std::shared_ptr<void> extra_a;
    std::shared_ptr<void> extra_b;
    std::int32_t origin = 0; // the caller's mode
    std::int32_t value_d = 0;
    std::int32_t value_e = 0;
    std::int32_t partner_kind = 0; // the party member acting with the unit; 0 none
    // Called with the action order's suborder list once the action is complete.
    std::function<void(suborder_list_t&)> completion;
    std::int32_t announcement_text = 0; // battle text id: 0 chosen automatically, -1 none

    // The resolver's names for the caller's words.
    bool no_effect() const { return flag_g != 0; }        // the effects only show
    bool keeps_effect() const { return value_c != 0; }    // ... unless this is set
    bool alternate() const { return value_d != 0; }       // run again by the command entry
    bool counter_source() const { return extra_a != nullptr; }
    std::int32_t inventory_index() const { return target; } // of an item command; unset: none
};

// The item's id, row and flags with its own words: count and rot for an ordinary item; wearer,
// plus value and appends for equipment.
data::item_t copy_item_data(const data::item_t& item);

} // namespace orvane::battle
