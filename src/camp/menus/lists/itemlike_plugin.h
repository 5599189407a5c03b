#pragma once
// What an item-like list menu asks of the one thing that makes it a particular menu: its title,
// layout and rows, its own command rows and how results are post-processed. Every answer has the
// common default but the title and the rows.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/system/menu_node.h"
#include "data/items/item_list.h"

#include <string>
#include <vector>

namespace orvane::camp {

// The answer of on_command and close_result that keeps the caller's result.
inline constexpr result_id keep_result = -2;

class itemlike_plugin_t {
public:
    using holders_t = itemlike_data_t::holders_t;

    virtual ~itemlike_plugin_t() = default;

    // x of a menu opened from this list.
    virtual float sub_menu_x(float left, float width, float offset) { return left + width + offset; }
    virtual int visible_rows() { return 15; }
    virtual int list_width() { return 337; }
    // May move the list before it opens.
    virtual void adjust_position(list_position_t& /*position*/) {}
    virtual void on_list_opened(itemlike_menu_t& /*menu*/, widget::menu::menu_t& /*list*/) {}
    virtual string_t title() = 0;
    // A second title text, right-aligned; empty for none.
    virtual string_t caption() { return {}; }
    // Put before the labels of the menu's own command rows, so that they line up with the rows.
    virtual std::string command_prefix() { return {}; }
    // The label of the row an empty list shows (its value is 188 whatever this answers).
    virtual text_id empty_text_id() { return 188; }
    // Adds the rows (item-like rows through add_item_row).
    virtual void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) = 0;
    // The row the cursor starts on; -1 for none.
    virtual int initial_row() { return -1; }
    virtual bool has_close_row() { return false; }
    // Whether item rows may also be chosen with the alternative choice input.
    virtual bool accepts_alternative_choice() { return false; }
    // A shortcut key chooses the row at its slot index.
    virtual bool digit_keys_choose() { return false; }
    virtual bool menu_flag() { return true; }
    // When the shown party member changes: rebuild, or only show the cursor row again.
    virtual bool rebuild_on_switch_player() { return false; }
    // Shortcut keys register the cursor row as a shortcut.
    virtual bool digit_keys_register() { return false; }
    virtual bool wants_balloon() { return true; }
    virtual bool balloon_backdrop(io_t& io) { return io.in_dungeon(); }
    // 0: sort automatically when the plugin offers sort modes; 2: always; else never.
    virtual int auto_sort_policy() { return 0; }
    // A plugin command row was chosen. The default keeps the caller's result for an enabled row
    // and refuses a disabled one.
    virtual result_id on_command(text_id id, bool enabled, const inputter::state_t& input, itemlike_menu_t& menu,
                                 holders_t& holders);
    // Replaces the close result of cancel and of the close and empty rows, and every result of 2
    // or more of command and item rows; keep_result keeps it.
    virtual result_id close_result(const inputter::state_t& /*input*/) { return keep_result; }
};

// A list of `list_width` centred on the layout's width less 50 pixels, at the command rows'
// height (the shop's, the storage's and the youkon lists).
list_position_t centred_list_position(int list_width);

// A list whose items can be put in order.
class organizable_t {
public:
    virtual ~organizable_t() = default;
    virtual std::vector<text_id> sort_modes() const = 0;
    // The item list the menu shows, or null.
    virtual data::item_list_t* item_list() = 0;
    virtual void sort_by(text_id mode) = 0;
};

} // namespace orvane::camp
