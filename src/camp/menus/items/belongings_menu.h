#pragma once
// The party's belongings: the inventory as an item list, and for the chosen item a small menu of
// what can be done with it (use, equip, take off, the dungeon's item actions, put down), opened
// beside the item's row.
#include "camp/menus/items/item_rows.h"
#include "camp/menus/lists/itemlike_submenu.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::camp {

// The commands of the action menu (text ids of group 0).
namespace belongings_command {
inline constexpr text_id use = 109;
inline constexpr text_id equip = 110;
inline constexpr text_id unequip = 111;
inline constexpr text_id first_action = 112;
inline constexpr text_id second_action = 113;
inline constexpr text_id third_action = 114;
inline constexpr text_id put_down = 115;
inline constexpr text_id close = 58;
} // namespace belongings_command

// How far the action menu moves up beside a low row so that it stays on the list: commands are
// 24 pixels apart; a menu opened from the 15th visible row rises by its height less one row.
std::int32_t action_menu_shift(std::size_t commands, std::int32_t anchor_row);

class belongings_menu_t : public itemlike_submenu_ex {
public:
    // One inventory slot; choosing it opens the action menu.
    class data_t : public belongings_item_data_t {
    public:
        data_t(system_t& system, const data::item_t& slot, std::int32_t index)
            : belongings_item_data_t(system, slot, data::item_list_id::inventory, index)
        {
        }

        bool selectable() const override { return true; }
        void on_focus(holders_t& holders) const override { show_details(holders, 3); }
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }
    };

    // The party inventory, titled with its text, its number of slots and its capacity.
    class plugin_t : public belongings_plugin_t {
    public:
        plugin_t(system_t& system, text_id title_text_id) : belongings_plugin_t(system), title_text_id(title_text_id)
        {
        }

        string_t title() override;
        std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override;
        bool has_close_row() override { return true; }

        text_id title_text_id;
    };

    using command_t = std::pair<text_id, bool>;

    // `anchor_row` is the chosen row's place among the visible rows of the list.
    belongings_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                      const data_t& row, std::int32_t anchor_row);

    void build() override;
    // A slot that no longer holds the item (a nested action changed it) refuses every command and
    // sends the player back to the list, built again.
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                bool alternative) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;
    void on_switch_player(std::int32_t member) override;
    result_id run_command(std::int32_t id, const inputter::state_t& input, bool alternative) override;

    // 0 none, 3 use offered and enabled, 1 equip, 2 take off.
    std::int32_t equip_mode = 0;
    list_position_t base_position;
    const data_t& item_row;
    std::int32_t anchor_row;
    std::shared_ptr<void> passives_handle;
    bool redraw_on_member_switch = true;

private:
    std::vector<command_t> offered_commands();
    result_id use(const inputter::state_t& input, bool& sound);
};

} // namespace orvane::camp
