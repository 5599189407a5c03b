#pragma once
// The refinery: the party inventory, where a weapon that can go one level higher is white, and
// the step menu opened one row below the chosen weapon, offering 1, 2, 3, ... levels at once
// for the total the money covers. Refining pays the levels actually added, flashes the screen
// and tells the refinery that something was refined.
#include "camp/menus/items/item_rows.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/lists/itemlike_submenu.h"
#include "camp/menus/shop/trade_menu.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvane::camp {

// Set by the build of a step menu when it offered steps (not a message); the row that opened the
// menu reads it at once for its sound.
inline bool refine_rows_filled = false;

// Step count k -> the negated price of k levels at once.
using refine_options_t = std::map<std::int32_t, std::int32_t>;

// The steps the money buys for the slot's item: each step reaches the next level (a negative
// level first climbs to 0, every step of that climb priced as level 1), up to the highest level.
// `force_first` admits the first step whatever the money. False when the slot has no item row or
// no higher level exists; the options are cleared first. `cost[L]` prices reaching level L; the
// last entry is the highest level.
bool compute_refine_options(const data::item_t& slot, refine_options_t& options, std::int64_t money,
                            bool force_first, const std::vector<std::int32_t>& cost);
// The same over the shared refine price table.
bool compute_refine_options(const data::item_t& slot, refine_options_t& options, std::int64_t money,
                            bool force_first);

class refine_menu_t : public itemlike_submenu_t {
public:
    // One inventory slot; only weapons are refined here.
    class data_t : public belongings_item_data_t {
    public:
        data_t(system_t& system, const data::item_t& slot, std::int32_t index)
            : belongings_item_data_t(system, slot, data::item_list_id::inventory, index)
        {
        }

        bool selectable() const override { return true; }
        D3DCOLOR color(bool selectable) const override;
        // A weapon that can go higher previews itself one level up and the first step's price.
        void show_details(holders_t& holders, int mode) const override;
        void on_focus(holders_t& holders) const override { show_details(holders, compared_focus_mode); }
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        // A weapon the interface would raise by one level.
        bool refinable() const;
    };

    class plugin_t : public belongings_plugin_t, public trade_menu_t::plugin_t {
    public:
        explicit plugin_t(system_t& system) : belongings_plugin_t(system) {}

        string_t title() override;
        std::string command_prefix() override { return belongings_plugin_t::command_prefix(); }
        std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override;

        // What the opener keeps shown while the list lives (the status panel's underline).
        std::shared_ptr<void> shown_part;
    };

    refine_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, const data_t& row);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                bool alternative) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    const data_t& item_row;
    // One row below the chosen row.
    list_position_t base_position;
    std::shared_ptr<void> passives_handle;
    refine_options_t options;

private:
    void refine(std::int32_t steps, const inputter::state_t& input);
    void show_step(std::int32_t steps, holders_t& holders) const;
};

} // namespace orvane::camp
