#pragma once
// The one list menu of the camp's items, companions, skills and shortcuts: a camp menu over a
// plugin that decides what the list is, and row objects that act when chosen. The menu adds its
// own sort, empty-list and close rows, sorts item lists on opening as the player's sort setting
// asks, and turns every action into a result code for the node tree.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/system/menu_node.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane::camp {

// The values of the menu's own command rows.
namespace row_value {
inline constexpr text_id close = 58;
inline constexpr text_id sort = 66;
inline constexpr text_id empty = 188;
} // namespace row_value

// The order the sort row and the automatic sort put items in.
inline constexpr text_id standard_sort_mode = 124;

class itemlike_menu_t : public menu_node_t, public organizable_t {
public:
    // What choosing an item row does with it.
    using choice_t = std::function<result_id(itemlike_menu_t&, menu2::CMenu2Item*, const itemlike_data_t&,
                                             const inputter::state_t&, bool alternative)>;

    itemlike_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                    std::unique_ptr<itemlike_plugin_t> plugin, choice_t on_choice);

    // The first attach also starts listening for the shortcut keys.
    void attach(bool first) override;
    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                bool alternative) override;
    void cancel(const inputter::state_t& input, bool alternative) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;
    void on_list_opened(const std::shared_ptr<menu_t>& opened) override;
    float sub_menu_x(float left, float width, float offset) override;
    void on_switch_player(std::int32_t member) override;

    std::vector<text_id> sort_modes() const override { return modes; }
    data::item_list_t* item_list() override;
    // Sorts by the mode, rebuilds where the cursor is and highlights the sort row.
    void sort_by(text_id mode) override;

    itemlike_plugin_t& plugin() { return *owned_plugin; }

    list_position_t position;
    // The shown balloon and its backdrop while the plugin wants them.
    std::vector<std::shared_ptr<void>> balloon_holders;

private:
    // A shortcut key registers the cursor row or chooses the row of its slot, as the plugin says.
    void on_shortcut_key(const inputter::state_t& input);
    void register_cursor_row(int slot, const inputter::state_t& input);
    void choose_slot_row(int slot, const inputter::state_t& input);
    // Decides whether the sort row is wanted, sorting the items first when the setting asks.
    bool wants_sort_row();
    void fill(menu_t& target);
    void sort_items_now();
    void choose_item_row(menu2::CMenu2Item* item, const item_row_value_t& row, const inputter::state_t& input,
                         bool alternative);
    void set_choice_limit();

    std::unique_ptr<itemlike_plugin_t> owned_plugin;
    organizable_t* organizable;
    choice_t on_choice;
    std::vector<text_id> modes;
    bool sort_row_wanted = true;
    std::shared_ptr<inputter::node_t> shortcut_listener;
};

// The row's own choice, its result unchanged.
itemlike_menu_t::choice_t plain_choice();
// For a menu opened from a shortcut row: the row's choice closes every camp menu unless refused.
itemlike_menu_t::choice_t closing_choice();

// Opens an item-like menu over the plugin as a child of `node` ("se001"), or plays "se003" and
// destroys the plugin when it does not open. True when it opened.
bool open_plugin_menu(menu_node_t& node, std::unique_ptr<itemlike_plugin_t> plugin, const inputter::state_t& input);

// Adds an item-like row: its name, its count right-aligned, its colour, and the row with its
// selectable answer as the value.
void add_item_row(widget::menu::menu_t& list, std::shared_ptr<const itemlike_data_t> row);
// Shows every item row's count and colour as they stand now, without building the list again
// (a new list would take the input from the menu or box opened over it).
void refresh_item_rows(widget::menu::menu_t& list);
// The same for every list on the node's path, the lists behind a sub-menu that changed them.
void refresh_item_rows_behind(const node_t& node);
// Adds a plugin's command row: the label of text `id` after `prefix`, white when enabled and grey
// when not; the plugin's on_command hears it.
void add_command_row(widget::menu::menu_t& list, std::string_view prefix, text_id id, bool enabled);

} // namespace orvane::camp
