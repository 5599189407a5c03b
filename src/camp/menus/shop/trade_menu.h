#pragma once
// What the shop's two lists share: a priced item row, the plugin base that places them, and the
// small quantity menu opened one row below the chosen row, whose rows count down from the most
// the party can trade to 1 and end with a close row. Left and right (and the page keys) move ten
// rows at a time, right towards the larger quantities.
#include "camp/menus/items/item_rows.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/lists/itemlike_submenu.h"
#include "core/ports.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

// Set by the build of a quantity menu when it offered quantities (not a message); the row that
// opened the menu reads it at once for its sound.
inline bool quantity_rows_filled = false;

// The most units one quantity menu offers, whatever the party could afford and carry.
inline constexpr std::int32_t max_quantity = 9999;

class trade_menu_t : public itemlike_submenu_t {
public:
    // One good or one held item at its price per unit: negative the party pays, positive the
    // party receives.
    class data_t : public item_data_t {
    public:
        data_t(system_t& system, const data::item_t& slot, std::int32_t price) : item_data_t(system, slot), price(price)
        {
        }

        // The money panel previews the price, then the item's details.
        void show_details(holders_t& holders, int mode) const override;
        void on_focus(holders_t& holders) const override { show_details(holders, focus_mode()); }
        // The money panel previews q units, then the item's details.
        virtual void show_quantity_details(holders_t& holders, std::int32_t quantity) const;
        // The mode the row's details are shown with.
        virtual int focus_mode() const = 0;

        std::int32_t price;

    protected:
        void preview_money(holders_t& holders, std::int64_t change) const;
    };

    // The placement both lists share: centred less 50 pixels, below the command menu's top.
    class plugin_t : public virtual itemlike_plugin_t {
    public:
        void adjust_position(list_position_t& position) override;
        bool has_close_row() override { return true; }
        // The item names start after the wearer's icon; the close row's label lines up with them.
        std::string command_prefix() override { return "{00}{00}"; }
    };

    trade_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, const data_t& row);

    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                bool alternative) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    // Trades `quantity` (at least 1) units and plays the outcome's sound.
    virtual void trade(std::int32_t quantity, const inputter::state_t& input) = 0;

    const data_t& trade_row;
    // One row below the chosen row.
    list_position_t base_position;

protected:
    // Opens the list: the message alone (confirming it closes the menu) when `message` is not 0,
    // else the quantities from `most` down with `format_id`, or `single_id` when only one unit
    // can be traded.
    void open_quantities(int text_size, int visible_rows, text_id message, std::int32_t most, text_id format_id,
                         text_id single_id);
    // The money the panel shows, 0 without one.
    std::int32_t money() const;
};

// Left and right (and the page keys) move ten rows, right towards the top of the list.
bool page_quantities(const inputter::state_t& input, menu2::CMenu2& grid, menu2::Input_ID& id, bool& no_wrap,
                     bool& keep_pointer);

// The close row of a quantity menu (a bool value): the money panel back to no change and, for
// the close row itself, its help in the balloon. False for any other value.
bool show_close_row(system_t& system, const any::CAny& value, menu_node_t::holders_t& holders);

// The quantity rows from `most` down to 1 (a single `single_id` row instead when `most` is 1
// and an id is given), then the close row; the cursor starts on the row of 1.
void add_quantity_rows(widget::menu::menu_t& list, std::int32_t most, text_id format_id, text_id single_id);

// Opens the quantity menu T for the row chosen in `menu`: the row is lit while it is open, and
// the sound says whether quantities were offered (`rows_filled`, which T's build sets). -1 when
// no menu opened.
template <class T>
result_id open_quantity_menu(itemlike_menu_t& menu, const typename T::data_t& row, const inputter::state_t& input,
                             const bool& rows_filled = quantity_rows_filled)
{
    const int cursor = menu.list ? menu.list->grid().GetCursor().row : 0;
    if (!menu.open_child<T>(input, row)) {
        core::shell_port().play_sound("se003");
        return refused;
    }
    if (menu.list)
        menu.list->highlight_row(cursor);
    core::shell_port().play_sound(rows_filled ? "se001" : "se003");
    return result::nothing;
}

} // namespace orvane::camp
