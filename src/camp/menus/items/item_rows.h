#pragma once
// The rows of the camp's lists of item slots (inventory, storage, delivery) and the plugin base of
// the menus that show one such list with a row per slot.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/system/camp_system.h"
#include "data/items/item_list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::camp {

// The action skills of the dungeon's three item actions (modes 0, 1, 2); the first one's preview
// also shows beside usable goods.
inline constexpr std::int32_t item_action_skills[3] = {0x10000020, 0x10000029, 0x1000002A};
inline constexpr std::int32_t first_item_action_skill = item_action_skills[0];
// The detail modes item rows show when the cursor comes to them: rows of the bag compare the item
// with what is worn, or show it as worn; the other lists' rows compare.
inline constexpr int bag_focus_mode = 3;
inline constexpr int compared_focus_mode = 1;

// The item's name as its list row shows it: the wearer's icon tag, then the name in `format`
// (a slot without a table row shows its id).
std::string item_row_name(const data::item_t& slot, const data::name_format_t& format = data::short_name_format);
// The name alone, in the battle texts' code page.
std::string item_display_name(const data::item_t& slot, const data::name_format_t& format);
// The icon of the member wearing the equipment (their image row's icon), 0 for none.
std::int32_t wearer_icon(const data::item_t& slot);
// "x%d" for stacks (also of one, when the item stacks); empty for equipment and single items.
std::string item_count_text(const data::item_t& slot);
// What a level-raise skill row (kind 14) raises: the worn item of the target kind, by the amount.
struct level_raise_t {
    std::int32_t target_kind = 0;
    std::int32_t amount = 0;
};
level_raise_t level_raise_of(const info::skillinf_t& skill);
// The highest level an item reaches (btConfig 10).
std::int32_t level_cap();
// The level-raise preview of a plain item for the current member's worn item of the kind it
// raises: the status panel's equipment part for that item at its new level. Nothing when it
// raises nothing, the member wears nothing of that kind or the level would not change.
void show_level_raise_preview(system_t& system, const data::item_t& slot, itemlike_data_t::holders_t& holders);
// The preview of an item action skill with the item's own skill row (none for equipment or an
// unidentified item).
void show_item_action_preview(system_t& system, std::int32_t action_skill, const data::item_t& slot,
                              itemlike_data_t::holders_t& holders);
// The list's slot at the index while it still holds `slot`'s item (same id, flags, owner or
// count, level and appends); null once something changed it.
const data::item_t* live_slot(data::item_list_id list, std::int32_t index, const data::item_t& slot);
// A list's title: the text, then the party inventory's slots and capacity ("text n/capacity").
string_t inventory_title(text_id text);
// Moves a handle of the io into the holders.
void hold(system_t& system, itemlike_data_t::holders_t& holders, handle_t handle);

// One item slot, by value.
class item_data_t : public itemlike_data_t {
public:
    // A row that knows which list and slot its item lives in.
    class holding_t {
    public:
        virtual ~holding_t() = default;
        virtual data::item_list_id list_id() const = 0;
        virtual std::int32_t index() const = 0;
    };

    item_data_t(system_t& system, const data::item_t& slot) : system(&system), slot(slot) {}

    row_key_t key() const override;
    string_t name() const override;
    string_t count_text() const override;
    bool registerable() const override;
    // Skill previews, the level-raise preview, the equipment comparison of `mode` (1 against
    // what the member wears, 2 the worn slot itself, 3 either as the slot is worn, below 0 the
    // item |mode| levels higher) and the item's passives.
    void show_details(holders_t& holders, int mode) const override;

    system_t* system;
    data::item_t slot;

private:
    // Shows the equipment comparison; false when the rest of the details are left out.
    bool show_equipment_comparison(holders_t& holders, int mode) const;
};

// A slot of one of the game record's item lists, at its index there.
class belongings_item_data_t : public item_data_t, public item_data_t::holding_t {
public:
    belongings_item_data_t(system_t& system, const data::item_t& slot, data::item_list_id list, std::int32_t index)
        : item_data_t(system, slot), list(list), slot_index(index)
    {
    }

    data::item_list_id list_id() const override { return list; }
    std::int32_t index() const override { return slot_index; }
    // The list's slot at the index while it still holds this row's item; null once a nested
    // action changed it.
    const data::item_t* live_slot() const;

    data::item_list_id list;
    std::int32_t slot_index;
};

// One list of the game record, a row per slot in the record's order; its items sort in the 19
// modes of the item lists.
class packed_itemlike_plugin_t : public virtual itemlike_plugin_t, public organizable_t {
public:
    packed_itemlike_plugin_t(system_t& system, data::item_list_id list) : system(&system), list(list) {}

    virtual std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) = 0;

    std::vector<text_id> sort_modes() const override;
    data::item_list_t* item_list() override;
    void sort_by(text_id mode) override;
    std::string command_prefix() override { return "{00}{00}"; }
    void fill(widget::menu::menu_t& target, itemlike_menu_t& menu) override;

    system_t* system;
    data::item_list_id list;
};

// The party inventory; the dungeon may identify items when the list is made.
class belongings_plugin_t : public packed_itemlike_plugin_t {
public:
    explicit belongings_plugin_t(system_t& system);

    bool digit_keys_register() override { return true; }
};

} // namespace orvane::camp
