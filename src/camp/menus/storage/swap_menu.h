#pragma once
// The bag's items to exchange for an item chosen before (one lying under the player): a row is
// offered while the party interface lets its item go (only in the dungeon).
#include "camp/menus/items/item_rows.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class swap_menu_t {
public:
    class data_t : public belongings_item_data_t {
    public:
        data_t(system_t& system, const data::item_t& slot, std::int32_t index,
               std::shared_ptr<const data::item_t> swap_with)
            : belongings_item_data_t(system, slot, data::item_list_id::inventory, index),
              swap_with(std::move(swap_with))
        {
        }

        bool selectable() const override;
        void on_focus(holders_t& holders) const override;
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        std::shared_ptr<const data::item_t> swap_with;
    };

    // The bag, titled with the name of the item to swap with.
    class plugin_t : public belongings_plugin_t {
    public:
        plugin_t(system_t& system, std::shared_ptr<const data::item_t> swap_with);

        string_t title() override { return title_text; }
        std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override;
        bool has_close_row() override { return true; }
        bool rebuild_on_switch_player() override { return true; }

        std::shared_ptr<const data::item_t> swap_with;
        string_t title_text;
    };
};

} // namespace orvane::camp
