#pragma once
// The menus opened for one row of an item-like list: they keep their own copy of the row.
// The command form lists integer command ids and saves the game after every command that acted.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/system/menu_node.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class itemlike_submenu_t : public menu_node_t {
public:
    itemlike_submenu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                       const itemlike_data_t& row)
        : menu_node_t(std::move(self), system, parent_path), row(row.clone())
    {
    }

    const std::unique_ptr<itemlike_data_t> row;

protected:
    // Applies the result; when it closed this menu, the list it was opened from is built again
    // to show what changed. False when the node does not accept the result.
    bool close_and_rebuild_opener(result_id code, const inputter::state_t& input);
};

class itemlike_submenu_ex : public itemlike_submenu_t {
public:
    using itemlike_submenu_t::itemlike_submenu_t;

    // Runs the row's command; a result of 0 or more saves the game before it is applied, and a
    // result the node does not accept shows why the command was refused. A command that closes
    // the menu builds the list beneath again, whose rows are copies of the slots it changed.
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                bool alternative) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    virtual result_id run_command(std::int32_t id, const inputter::state_t& input, bool alternative) = 0;
    virtual void on_command_focus(std::int32_t /*id*/, holders_t& /*holders*/) {}

    // The refusal notice shown last; it goes with the menu.
    std::shared_ptr<void> box;
};

} // namespace orvane::camp
