#pragma once
// The pickers an item's use opens to choose the inventory item it acts on: the whole inventory,
// where only the items the source can act on are selectable. Choosing one acts on it and then
// uses up the source, which is looked for again by its id (a stack moves as it shrinks).
#include "camp/menus/items/item_pickers.h"
#include "camp/menus/items/item_rows.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::camp {

// What a picker acts for: the source item of the inventory (its id and the slot it was in when
// the picker opened), or the item at hand.
struct picker_source_fields_t {
    std::int32_t source_id = 0;
    std::int32_t source_hint = 0;
    std::shared_ptr<const data::item_t> at_hand_item;
};

// The source's inventory slot: the first of its id at or after the remembered slot, else the
// first from the start; -1 for the item at hand; nothing once the source is gone.
std::optional<std::int32_t> find_source(const picker_source_fields_t& source);

// Whether the index is a slot of the inventory.
bool picker_target_in_inventory(std::int32_t index);

// The plugin the pickers share: titled with the source's name, never sorted by the player (the
// automatic sort still runs), rebuilt when the shown member changes.
class item_picker_plugin_t : public belongings_plugin_t {
public:
    item_picker_plugin_t(system_t& system, const picker_source_t& opened_for);

    string_t title() override;
    // Menus opened from the picker start 68 pixels right of its left edge, unless it picks for
    // the item at hand.
    float sub_menu_x(float left, float width, float offset) override;
    std::vector<text_id> sort_modes() const override { return {}; }
    int auto_sort_policy() override { return 2; }
    bool has_close_row() override { return true; }
    bool digit_keys_register() override { return false; }
    bool rebuild_on_switch_player() override { return true; }

    picker_source_fields_t source;
    bool at_hand;
};

// The game variable the modifier generator may draw on.
inline constexpr std::size_t modifier_generator_variable = 23;

// The inventory, the storage and game variable 23 (which the modifier generator may draw on) as
// they were before an action, to be put back when the source's use is refused: an action that
// changed the target must not stand while the source stays.
class items_before_action_t {
public:
    items_before_action_t();
    void restore() const;

private:
    data::item_list_t inventory_;
    data::item_list_t storage_;
    std::int32_t variable_23_;
};

// A target row: choosing it finds the source, acts and answers the action's result.
class item_picker_row_t : public belongings_item_data_t {
public:
    item_picker_row_t(system_t& system, const data::item_t& slot, std::int32_t index,
                      const picker_source_fields_t& source)
        : belongings_item_data_t(system, slot, data::item_list_id::inventory, index), source(source)
    {
    }

    void on_focus(holders_t& holders) const override { show_details(holders, compared_focus_mode); }
    // "se003" and -1 when the target is outside the inventory, the source is gone or the action
    // refused; else "se001" and the action's result.
    result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                     bool alternative) const override;

    picker_source_fields_t source;

protected:
    // Acts on the target with the source at `source_index` (-1 at hand).
    virtual result_id act(std::int32_t source_index, const inputter::state_t& input) const = 0;
    // Uses up the source, telling the interface the target before and after the action.
    result_id use_source(std::int32_t source_index, const inputter::state_t& input, const data::item_t* before,
                         const data::item_t* after) const;
    // The same, putting the items back as they were before the action when the use is refused.
    result_id use_source_or_undo(const items_before_action_t& undo, std::int32_t source_index,
                                 const inputter::state_t& input, const data::item_t* before,
                                 const data::item_t* after) const;
};

// A picker whose rows are `Row`s, each made with the picker's source fields.
template <class Row>
class item_picker_of_t : public item_picker_plugin_t {
public:
    using item_picker_plugin_t::item_picker_plugin_t;
    std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override
    {
        return std::make_unique<Row>(*system, slot, index, source);
    }
};

// Appraisal (use kind 1): empty and unidentified slots are the targets.
class appraise_menu_t {
public:
    class data_t : public item_picker_row_t {
    public:
        using item_picker_row_t::item_picker_row_t;
        bool selectable() const override { return slot.id == 0 || !slot.is_identified(); }
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

    protected:
        result_id act(std::int32_t source_index, const inputter::state_t& input) const override;
    };

    using plugin_t = item_picker_of_t<data_t>;
};

// The sweets skill's picker: food items (kinds 6 to 10 of the food class) can be chosen, and
// choosing one has the interface turn it into sweets with the skill.
class food2sweets_menu_t {
public:
    class data_t : public belongings_item_data_t {
    public:
        data_t(system_t& system, const data::item_t& slot, std::int32_t index, const info::skillinf_t* skill)
            : belongings_item_data_t(system, slot, data::item_list_id::inventory, index), source_skill(skill)
        {
        }

        bool selectable() const override;
        void on_focus(holders_t& holders) const override { show_details(holders, compared_focus_mode); }
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        const info::skillinf_t* source_skill;
    };

    class plugin_t : public item_picker_plugin_t {
    public:
        plugin_t(system_t& system, std::uint32_t skill_id, const info::skillinf_t* skill);
        std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override
        {
            return std::make_unique<data_t>(*system, slot, index, source_skill);
        }

        const info::skillinf_t* source_skill;
    };
};

// Makes the pickers for item uses and the sweets skill from now on.
void install_item_pickers();

} // namespace orvane::camp
